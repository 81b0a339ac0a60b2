/*
 * Initialises each popup below it, inactive ones included, before switching its object on, so its
 * content is already hidden by then.
 */
#include "ui/widgets/popups/PopupManager.h"

#include "ui/widgets/popups/UIPopup.h"

namespace grellan {

void PopupManager::OnCreated()
{
    Base::OnCreated();
    for (const auto& popup : Object().GetComponentsInChildren<UIPopup>(Include::Inactive)) {
        popup->Init();
        popup->Object().SetActive(true);
    }
}

} // namespace grellan
