#pragma once

#include "host/scene/Scene.h"

namespace grellan {

// A service of the device or of an outside company is an abstract component. The scene holds one implementation of
// each, and this finds it.
template <std::derived_from<Component> Service>
Service& GetService()
{
    if (const auto service = Scene::FindComponent<Service>())
        return *service;
    throw Error("The scene holds no {}", TypeName<Service>());
}

} // namespace grellan
