/*
 * Shows a blocker's removal cost in a bubble over it. The blocker reference doubles as the
 * visibility flag: Show sets it, Hide empties it, and both end in Refresh, which switches the
 * object on or off to match.
 */
#include "ui/windows/clearing/UIBlockerWorldInfo.h"

#include "framework/App.h"
#include "game/definitions/rows/BlockerDefinition.h"
#include "game/economy/ResourcesManager.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "ui/widgets/prices/ResourceIcon.h"
#include "world/grid/Blocker.h"

namespace grellan {

void UIBlockerWorldInfo::Show(const Ref<Blocker>& blocker)
{
    _blocker = blocker;
    // Taken once, so later refreshes place the bubble from this copy.
    _worldPosition = blocker->Object().Position() + PositionOffset;

    const Price& cost = blocker->Definition().RemoveCost;
    const int held = App::Resources().GetResourceAmount(cost.Resource);
    // Red marks having none at all: 0 of 3 is red, 1 of 3 is plain.
    if (held > 0)
        Text->SetText("{0}/{1}", held, cost.Amount);
    else
        Text->SetText("<color=red>{0}</color>/{1}", held, cost.Amount);
    Icon->SetSprite(ResourceIcon(cost.Resource));
    Refresh();
}

void UIBlockerWorldInfo::Hide()
{
    _blocker = nullptr;
    Refresh();
}

void UIBlockerWorldInfo::Refresh()
{
    Object().SetActive(bool(_blocker));
    if (_blocker)
        RefreshPositionTo(_worldPosition);
}

} // namespace grellan
