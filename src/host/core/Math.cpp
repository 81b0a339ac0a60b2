/*
 * Box, ray, rotation and number helpers that keep no state, so they can be called in any order.
 * Several test for degenerate input first, such as a zero vector or an empty interval, and return
 * a plain fallback instead of dividing by zero.
 */
#include "host/core/Math.h"

namespace grellan {

namespace {
constexpr float Tiny = 1e-6f;
}

void Bounds::Include(Vec3 point)
{
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // An empty box has min above max, so its size would overflow to minus infinity and spoil the
    // corners.
    if (IsEmpty())
        return *this;
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute values let each turned axis widen the box whatever its sign: half sizes (1, 2, 3)
    // turned 90 degrees about y reach (3, 2, 1).
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

std::optional<Vec3> Ray::HitPlane(Vec3 pointOnPlane, Vec3 normal) const
{
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < Tiny)
        return std::nullopt;
    const float distance = glm::dot(pointOnPlane - origin, normal) / approach;
    return distance < 0 ? std::nullopt : std::optional(At(distance));
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Axis::Up) * glm::angleAxis(angles.x, Axis::Right) *
           glm::angleAxis(angles.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2][0], m[2][2]);
    // Looking straight up or down, y and z turn about the same line, so z becomes 0 and y takes
    // the whole turn.
    const bool upright = level > 1e-5;
    const glm::dvec3 degrees = glm::degrees(glm::dvec3{
        std::atan2(-m[2][1], level),
        upright ? std::atan2(m[2][0], m[2][2]) : std::atan2(-m[0][2], m[0][0]),
        upright ? std::atan2(m[0][1], m[1][1]) : 0,
    });
    // Rounding noise must not turn 0 into 359.99997, or 90 into 89.99999.
    const auto tidy = [](double angle) { return Repeat(static_cast<float>(std::round(angle * 1e4) / 1e4), 360); };
    return {tidy(degrees.x), tidy(degrees.y), tidy(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when up is zero or parallel to forward, so an axis well away from
    // forward replaces it.
    if (x == Vec3(0))
        x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? Axis::Forward : Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360);
    // Takes the shorter way round: 10 to 350 gives 340, then -20. A half turn stays +180.
    return delta > 180 ? delta - 360 : delta;
}

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length)
{
    // Floor makes negatives wrap upwards, so -90 over 360 gives 270. A tiny negative can round to
    // length itself.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance)
{
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance < Tiny ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length < Tiny ? Vec3(0) : vector / length;
}

int RoundToInt(double value)
{
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value)
{
    // Floor comes before the cast, which cuts towards zero: -0.5 gives -1, not 0.
    return Saturate(std::floor(value));
}

int CeilToInt(double value)
{
    return Saturate(std::ceil(value));
}

} // namespace grellan
