#pragma once

#include "host/core/Math.h"

#include <glm/mat3x3.hpp>

namespace grellan {

// A collider's place in the world: a turned box, or a sphere when it has a radius.
struct ColliderShape {
    struct Contact {
        float distance = 0;
        Vec3 normal{};
    };

    Vec3 center{};
    glm::mat3 axes{1};
    Vec3 halfSize{};
    float radius = 0;

    // Where a ray of unit direction enters it. A ray that starts inside does not.
    std::optional<Contact> Intersect(const Ray& ray) const;
    bool Overlaps(const ColliderShape& other) const;
    // How far it reaches from its centre, times the direction's length if it is a box.
    float Reach(Vec3 direction) const;
};

} // namespace grellan
