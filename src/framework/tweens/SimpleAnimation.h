#pragma once

#include "host/scene/Component.h"

namespace grellan {

// The two ways in which things answer a tap. Each first finishes whatever tweens the object has.
namespace SimpleAnimation {

// A little swell, for yes.
void Bump(SceneObject& object);
void Bump(const Component& component);

// A shake of the head, for no.
void Invalid(const Component& component);

} // namespace SimpleAnimation

} // namespace grellan
