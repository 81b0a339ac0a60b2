/*
 * Shows a needed amount of a resource, with the held amount and a check mark on request. The
 * shorter SetData records the request and finds the icon, then leaves the display to the longer
 * one.
 */
#include "ui/widgets/prices/UIResourceRequirement.h"

#include "framework/App.h"
#include "game/economy/ResourcesManager.h"
#include "ui/widgets/prices/ResourceIcon.h"

namespace grellan {

void UIResourceRequirement::SetData(const std::string& resourceId, int count, bool showActualResourceValue)
{
    ResourceId = resourceId;
    Count = count;
    SetData(resourceId, ResourceIcon(resourceId), count, showActualResourceValue);
}

void UIResourceRequirement::SetData(const std::string& resourceId, std::shared_ptr<Sprite> icon, int count,
                                    bool showActualResourceValue)
{
    const int have = App::Resources().GetResourceAmount(resourceId);
    IconImage->SetSprite(std::move(icon));
    // Holding exactly the needed amount is enough for the check mark.
    CheckImage->Object().SetActive(showActualResourceValue && have >= count);

    if (!showActualResourceValue)
        CountText->SetText(count);
    else if (have < count)
        CountText->SetText("<color=\"red\">{}</color>/{}", have, count);
    else
        CountText->SetText("{}/{}", have, count);
}

} // namespace grellan
