/*
 * Finds where a ray enters a shape and whether two shapes touch; a positive radius selects the
 * sphere routines. Box tests run in the box's own frame: a vector times the axes matrix gives its
 * dot product with each axis, which undoes the rotation.
 */
#include "host/physics/ColliderShape.h"

namespace grellan {

namespace {

constexpr float Tiny = 1e-6f;

std::optional<ColliderShape::Contact> IntersectSphere(const ColliderShape& sphere, const Ray& ray)
{
    const float closest = glm::dot(sphere.center - ray.origin, ray.direction);
    const Vec3 miss = ray.At(closest) - sphere.center;
    // Pythagoras: radius 5 passed at distance 3 leaves 25 - 9 = 16, so the ray enters 4 before its
    // closest point.
    const float halfChordSquared = sphere.radius * sphere.radius - glm::dot(miss, miss);
    if (halfChordSquared < 0)
        return std::nullopt;
    const float distance = closest - std::sqrt(halfChordSquared);
    // The ray starts inside the sphere or has already passed it.
    if (distance < 0)
        return std::nullopt;
    return ColliderShape::Contact{distance, Normalized(ray.At(distance) - sphere.center)};
}

std::optional<ColliderShape::Contact> IntersectBox(const ColliderShape& box, const Ray& ray)
{
    const Vec3 origin = (ray.origin - box.center) * box.axes;
    const Vec3 direction = ray.direction * box.axes;
    ColliderShape::Contact entry{.distance = -1};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces stays between them or misses the box, and dividing
        // by its direction would blow up.
        if (std::abs(direction[axis]) < Tiny) {
            if (std::abs(origin[axis]) > box.halfSize[axis])
                return std::nullopt;
            continue;
        }
        // From -5 along +1 with half size 2, middle is 5 and halfDepth 2: in at 3, out at 7.
        const float middle = -origin[axis] / direction[axis];
        const float halfDepth = box.halfSize[axis] / std::abs(direction[axis]);
        exit = std::min(exit, middle + halfDepth);
        // The ray is inside only once it has passed the last entry face, and that face gives the
        // normal.
        if (middle - halfDepth > entry.distance)
            entry = {middle - halfDepth, box.axes[axis] * -glm::sign(direction[axis])};
    }
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

bool SphereTouches(const ColliderShape& sphere, const ColliderShape& other)
{
    const Vec3 local = (sphere.center - other.center) * other.axes;
    // Clamping finds the box point nearest the sphere. For two spheres halfSize is zero, so this
    // compares centres.
    return glm::distance(local, glm::clamp(local, -other.halfSize, other.halfSize)) <= sphere.radius + other.radius;
}

bool BoxesTouch(const ColliderShape& a, const ColliderShape& b)
{
    const auto separates = [&](Vec3 axis) {
        // Parallel edges give a cross product near zero, where rounding alone could seem to
        // separate the boxes; Tiny absorbs that.
        return std::abs(glm::dot(b.center - a.center, axis)) > a.Reach(axis) + b.Reach(axis) + Tiny;
    };
    // Boxes are apart exactly when one of 15 axes separates them: three from each box and nine
    // edge pairs.
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i]))
            return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.axes[i], b.axes[j])))
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<ColliderShape::Contact> ColliderShape::Intersect(const Ray& ray) const
{
    return radius > 0 ? IntersectSphere(*this, ray) : IntersectBox(*this, ray);
}

bool ColliderShape::Overlaps(const ColliderShape& other) const
{
    if (radius > 0)
        return SphereTouches(*this, other);
    return other.radius > 0 ? SphereTouches(other, *this) : BoxesTouch(*this, other);
}

float ColliderShape::Reach(Vec3 direction) const
{
    return glm::dot(glm::abs(direction * axes), halfSize) + radius;
}

} // namespace grellan
