#pragma once

#include "host/scene/SceneObject.h"

// What a script may point at: a tutorial name, an object's name or the end of its path, among the active objects.
// "Field#2" is the second match, and "120,400" a pixel from the top left.
namespace grellan::Targets {

// Both throw when the target is missing; Locate also when it is off screen.
Ref<SceneObject> Find(std::string_view target);
Vec2 Locate(std::string_view target);

std::vector<Ref<SceneObject>> FindAll(std::string_view name);
// Where a finger would touch the object; nothing when that is off screen.
std::optional<Vec2> PointOf(SceneObject& object);
// The same, but nothing when some other part of the interface would catch a tap there.
std::optional<Vec2> UncoveredPointOf(SceneObject& object);

} // namespace grellan::Targets
