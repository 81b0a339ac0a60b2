#pragma once

#include "host/data/Fields.h"

namespace grellan {

// Where the player left the camera.
struct CameraSave {
    Vec3 RigPosition{0};
    // Relative to the rig.
    Vec3 CameraPosition{0};
    // Euler angles in degrees.
    Vec3 RigRotation{0};
    FIELDS(RigPosition, CameraPosition, RigRotation);
};

} // namespace grellan
