#pragma once

#include "drive/Driver.h"
#include "host/scene/SceneObject.h"

// What the driver can tell about the running game.
namespace grellan::Reports {

Value State();
Value Screen();
Value Stats(Driver& driver);
Value Tree(SceneObject& top);

} // namespace grellan::Reports
