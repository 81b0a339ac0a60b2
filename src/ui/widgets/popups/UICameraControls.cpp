/*
 * Swaps a single open button for the camera buttons and back, and turns their clicks into game
 * events. The base popup does the animation; the overrides here only keep Closed opposite to it.
 */
#include "ui/widgets/popups/UICameraControls.h"

#include "framework/GameEvents.h"
#include "ui/widgets/animations/ShowAnimation.h"

namespace grellan {

void UICameraControls::Init()
{
    Base::Init();
    OpenButton->OnClick.Add(this, &Self::Show);
    ResetButton->OnClick.Add(this, [] { GameEvents::CameraResetRotation(); });
    LeftButton->OnClick.Add(this, [] { GameEvents::CameraRotateLeft(); });
    RightButton->OnClick.Add(this, [] { GameEvents::CameraRotateRight(); });
}

void UICameraControls::Show()
{
    Base::Show();
    Closed->SetActive(false);
}

// The base class calls this from Init and at the end of the shrinking, so the open button is there
// from the start and returns only once the content is gone.
void UICameraControls::HideInstant()
{
    Base::HideInstant();
    Closed->SetActive(true);
}

void UICameraControls::RegisterEvents()
{
    StepAsideForPopups(*this);
    // A fixed view cannot be turned.
    GameEvents::FocusCameraToPosition.Add(this, [this] { Object().SetActive(false); });
    GameEvents::UnfocusFocusedCamera.Add(this, [this] { Object().SetActive(true); });
}

} // namespace grellan
