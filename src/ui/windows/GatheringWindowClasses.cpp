/*
 * Registers the component classes of the bucket and clearing windows with the ClassRegistry, in
 * one call for each group.
 */
#include "ui/windows/GatheringWindowClasses.h"

#include "host/data/ClassRegistry.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"
#include "ui/widgets/animations/TweenArrowAnimation.h"
#include "ui/widgets/buttons/UICustomButton.h"
#include "ui/widgets/drag/UIDraggable.h"
#include "ui/windows/bucket/UIItemBucket.h"
#include "ui/windows/bucket/UIWindowBucket.h"
#include "ui/windows/bucket/UIWindowBucketUpgrade.h"
#include "ui/windows/clearing/UIBlockerWorldInfo.h"
#include "ui/windows/clearing/UIWindowBlockerRemove.h"
#include "ui/windows/clearing/UIWindowBlockerRemoveSmall.h"
#include "ui/windows/clearing/UIWindowTreeRemove.h"
#include "ui/windows/factory/UIBuildingStars.h"
#include "ui/windows/storage/UIWindowBuyMissingResourcesForUpgrade.h"

namespace grellan {

void RegisterGatheringWindowClasses()
{
    // The classes are template arguments, so the list is fixed when the program is built. A new
    // class of these windows is not picked up by itself; it has to be named here.
    ClassRegistry::Add<UIItemBucket, UIWindowBucket, UIWindowBucketUpgrade>();
    ClassRegistry::Add<UIBlockerWorldInfo, UIWindowBlockerRemove, UIWindowBlockerRemoveSmall, UIWindowTreeRemove>();
}

} // namespace grellan
