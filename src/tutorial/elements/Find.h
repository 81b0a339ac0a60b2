#pragma once

#include "host/core/Ref.h"

#include <string>

namespace grellan {

class SceneObject;

// Looks up what the tutorial's rows name. Whatever is missing is null.
namespace Find {

// The tagged element, or else, with a warning, any object of that name.
Ref<SceneObject> FindVisualElement(const std::string& name);
Ref<SceneObject> FindSceneObject(const std::string& name);
// Where drag hints and the arrows over the town go.
Ref<SceneObject> GetArrowUIHolder();

} // namespace Find

} // namespace grellan
