#pragma once

#include "host/scene/SceneObject.h"

// What a player can see of the canvases.
namespace grellan::ShownWidgets {

bool IsOnCanvas(const SceneObject& object);
// The middle of the part that shows; nothing when the object is off screen or scrolled out of sight.
std::optional<Vec2> PointOf(const SceneObject& object);

// For the `screen` report. What is faded out does not count.
Value Buttons();
Value Texts();

} // namespace grellan::ShownWidgets
