/*
 * Reads the current touches afresh on each call, to pair up exactly two of them or to test them
 * against the widgets, and keeps no state in between.
 */
#include "world/camera/Fingers.h"

#include "host/input/Input.h"
#include "host/widgets/Widgets.h"

namespace grellan {

std::optional<Fingers> Fingers::Two()
{
    const auto touches = Input::Touches();
    if (touches.size() != 2)
        return std::nullopt;
    return Fingers{touches[0].position, touches[1].position,
                   touches[0].phase == TouchPhase::Began || touches[1].phase == TouchPhase::Began};
}

bool Fingers::AreOverUI()
{
    return Widgets::IsPointerOverUI() || std::ranges::any_of(Input::Touches(), Widgets::IsOverUI, &Touch::position);
}

} // namespace grellan
