#pragma once

namespace grellan {

// The land, the camera and the scenery.
void RegisterTownClasses();

} // namespace grellan
