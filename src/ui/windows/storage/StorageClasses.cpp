/*
 * Adds the storage windows and their slot to the class registry in one call, the notices and the
 * purchase window included.
 */
#include "ui/windows/storage/StorageClasses.h"

#include "host/data/ClassRegistry.h"
#include "ui/windows/storage/Notices.h"
#include "ui/windows/storage/UIWindowStorage.h"

namespace grellan {

void RegisterStorageClasses()
{
    ClassRegistry::Add<UIWindowStorage, StorageSlot, UIWindowStorageUpgrade>();
    ClassRegistry::Add<UIWindowStorageFull, UIWindowMaterialsMissing, UIWindowBuyMissingResourcesForUpgrade>();
}

} // namespace grellan
