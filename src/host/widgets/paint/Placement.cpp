/*
 * Maps between an object's flat local plane and screen pixels, and derives from that mapping what
 * is visible and how finely to rasterise. Project divides by w, so callers check IsShown first
 * where an object may lie behind the camera.
 */
#include "host/widgets/paint/Placement.h"

#include "host/platform/Screen.h"

#include <glm/matrix.hpp>

namespace grellan {
namespace {

glm::mat3 PlaneToScreen(const Mat4& m)
{
    // Local z is 0 and screen depth is not needed, so dropping both leaves a 3x3 matrix that can
    // be inverted.
    return {m[0].x, m[0].y, m[0].w, m[1].x, m[1].y, m[1].w, m[3].x, m[3].y, m[3].w};
}

// Inside out when they do not meet.
Rect Intersection(const Rect& a, const Rect& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

float StepUp(float scale)
{
    // Steps of a factor of √2: 1.3 becomes 1.41.
    return std::exp2(std::ceil(2 * std::log2(scale)) / 2);
}

} // namespace

Vec2 Placement::Project(Vec2 local) const
{
    const glm::vec4 point = ToScreen[0] * local.x + ToScreen[1] * local.y + ToScreen[3];
    return Vec2(point) / point.w;
}

Vec2 Placement::Unproject(Vec2 screen) const
{
    if (!IsShown())
        return Vec2(0);
    const Vec3 point = glm::inverse(PlaneToScreen(ToScreen)) * Vec3(screen, 1);
    return Vec2(point) / point.z;
}

Rect Placement::Cover(const Rect& local) const
{
    const Vec2 min = local.min, max = local.max;
    const Vec2 a = Project(min), b = Project({min.x, max.y}), c = Project(max), d = Project({max.x, min.y});
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

std::optional<Rect> Placement::InSight(const Rect& local) const
{
    const Rect screen{{}, Screen::Size()};
    const Rect seen = Intersection(Intersection(Cover(local), screen), Clip.value_or(screen));
    // A rectangle that merely touches the edge still counts; an inside-out one does not.
    return seen.Width() >= 0 && seen.Height() >= 0 ? std::optional(seen) : std::nullopt;
}

void Placement::ClipTo(const Rect& local)
{
    const Rect area = Cover(local);
    Clip = Intersection(area, Clip.value_or(area));
}

bool Placement::IsShown() const
{
    return ToScreen[3].w > 0 && std::abs(glm::determinant(PlaneToScreen(ToScreen))) > 1e-9f;
}

float Placement::Density() const
{
    const Vec2 origin = Project({0, 0});
    const float shown = std::max(glm::distance(origin, Project({1, 0})), glm::distance(origin, Project({0, 1})));
    if (CanvasScale <= 0)
        return StepUp(shown);
    const float scale = std::clamp(shown / CanvasScale, 0.5f, 4.0f);
    // Small changes keep the canvas's own scale. At CanvasScale 2, 2.2 shown pixels a unit stay at
    // 2, while 3 are a ratio of 1.5, stepped up to 2, giving 4.
    return CanvasScale * (scale > 0.7f && scale < 1.25f ? 1 : StepUp(scale));
}

} // namespace grellan
