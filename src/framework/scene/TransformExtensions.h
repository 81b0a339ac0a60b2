#pragma once

#include "host/scene/SceneObject.h"

namespace grellan {

// Operations on an object and its direct children.
namespace TransformExtensions {

std::vector<Ref<SceneObject>> GetChilds(const SceneObject& parent);

SceneObject& Show(SceneObject& object);
SceneObject& ShowChilds(SceneObject& parent);
SceneObject& HideChilds(SceneObject& parent);

// They go at the end of the frame.
void DestroyChildren(SceneObject& parent);

} // namespace TransformExtensions

} // namespace grellan
