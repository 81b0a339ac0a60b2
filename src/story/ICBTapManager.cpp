/*
 * Brings up the tap hint through the same graph event that the inactivity manager broadcasts, and
 * puts it away directly.
 */
#include "story/ICBTapManager.h"

#include "host/animation/AnimationGraph.h"
#include "story/ICBEvents.h"
#include "story/UIComponentExtensions.h"

namespace grellan {

void ICBTapManager::ActivateTapInfoPanel()
{
    AnimationGraph::Broadcast(ICBEvents::InactivityGraphEvent);
}

void ICBTapManager::DeactivateTapInfoPanel()
{
    constexpr Vec2 BelowTheScreen{0, -110};
    // The panel is only moved and stays active; the text alone is deactivated.
    _inactivityPanel->SetAnchoredPosition(BelowTheScreen);
    UIComponentExtensions::Deactivate(*_inactivityText);
}

} // namespace grellan
