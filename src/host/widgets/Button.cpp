/*
 * Raises clicks and paints a press as a dip, worked out from the time of the last switch whenever
 * a placement is computed, so nothing has to be updated each frame.
 */
#include "host/widgets/Button.h"

#include "host/core/Clock.h"
#include "host/widgets/paint/Placement.h"

namespace grellan {
namespace {

constexpr float RiseSeconds = 0.12f;
constexpr float DipUnits = 6;
constexpr float DeepestDip = 0.08f;
constexpr float PressedBrightness = 0.92f;

} // namespace

void Button::Click()
{
    if (!IsLive() || !IsInteractable())
        return;
    AnyClicked(*this);
    OnClick();
}

void Button::SetPressed(bool pressed)
{
    // Only a real change restarts the time, so a second release does not replay the rise.
    if (std::exchange(_pressed, pressed) != pressed)
        _switchedAt = Clock::Time();
}

void Button::Affect(Placement& placement) const
{
    placement.Grey |= _greys && !_interactable;
    // Full at once when pressed; 0.03 s after the release it is 1 - 0.25 = 0.75.
    const float depth = _pressed ? 1 : 1 - Clamp01(float(Clock::Time() - _switchedAt) / RiseSeconds);
    if (!_dips || depth == 0 || !placement.ForPainting)
        return;
    const Rect area = Frame().GetRect();
    // A button 300 units wide shrinks by 12 / 300 = 0.04, which moves each side in by 6; one 100
    // wide would get 0.12 and is held to 0.08.
    const float dip = depth * std::min(DeepestDip, 2 * DipUnits / std::max({area.Width(), area.Height(), 1.0f}));
    // The shift by the centre times the dip keeps the centre in place while the rest shrinks
    // towards it.
    placement.ToScreen *= Compose({area.Center() * dip, 0}, NoRotation, Vec3(1 - dip));
    placement.Brightness *= Lerp(1.0f, PressedBrightness, depth);
}

} // namespace grellan
