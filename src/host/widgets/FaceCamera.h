#pragma once

#include "host/widgets/Widget.h"

namespace grellan {

// On a world canvas: shows its branch parallel to the screen however the camera turns. The object itself is not turned.
class FaceCamera : public Widget {
    CLASS(FaceCamera, Widget);

private:
    void Affect(Placement& placement) const override;
};

} // namespace grellan
