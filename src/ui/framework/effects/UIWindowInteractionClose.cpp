#include "ui/framework/effects/UIWindowInteractionClose.h"

#include "framework/GameEvents.h"

namespace grellan {

void UIWindowInteractionClose::OnWindowOpen()
{
    // A plain window may be opened again while it is open.
    OnWindowClose();
    if (CloseOnDrag)
        GameEvents::CameraDragStarted.Add(this, &Self::CloseWindow);
    GameEvents::SelectedNothing.Add(this, &Self::CloseWindow);
    GameEvents::MinionSelected.Add(this, &Self::CloseWindow);
}

void UIWindowInteractionClose::OnWindowClose()
{
    GameEvents::CameraDragStarted.Remove(this, &Self::CloseWindow);
    GameEvents::SelectedNothing.Remove(this, &Self::CloseWindow);
    GameEvents::MinionSelected.Remove(this, &Self::CloseWindow);
}

} // namespace grellan
