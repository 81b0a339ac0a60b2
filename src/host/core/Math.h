#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

// Y is up, +z is forward, +x is right, and angles are in degrees.
namespace grellan {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Quat NoRotation{1, 0, 0, 0};

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

// An sRGB colour with straight alpha; white unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

struct Rect {
    Vec2 min{}, max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box, empty until it includes a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Include(Vec3 point);
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{}, direction = Axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
    // Nothing when the plane is parallel to the ray or behind it.
    std::optional<Vec3> HitPlane(Vec3 pointOnPlane, Vec3 normal) const;
};

// Rotations. Euler angles apply z, then x, then y, and come back in 0..360.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
float DeltaAngle(float from, float to);

// Interpolation
inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float ratio)
{
    return from + (to - from) * ratio;
}

template <class T>
T Lerp(const T& from, const T& to, float ratio)
{
    return LerpUnclamped(from, to, Clamp01(ratio));
}

float InverseLerp(float from, float to, float value);
float Repeat(float value, float length);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
// The zero vector stays zero.
Vec3 Normalized(Vec3 vector);

// Conversions that stop at the type's limits instead of wrapping. Fractions are cut off; NaN gives 0.
template <std::signed_integral To = int, class From>
constexpr To Saturate(From value)
{
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (std::isnan(value))
            return 0;
    }
    const auto wide = static_cast<long double>(value);
    if (wide >= static_cast<long double>(Limits::max()))
        return Limits::max();
    return wide <= static_cast<long double>(Limits::min()) ? Limits::min() : static_cast<To>(value);
}

constexpr int SaturatingAdd(int a, int b)
{
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b)
{
    return Saturate(std::int64_t{a} * b);
}

// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

} // namespace grellan
