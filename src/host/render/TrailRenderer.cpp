/*
 * Turns a list of timed points into a ribbon that faces the viewer. LateTick drops points that
 * have outlived Seconds and then adds the object's position, oldest first; Describe builds a new
 * mesh from them on each call.
 */
#include "host/render/TrailRenderer.h"

#include "host/core/Clock.h"
#include "host/render/model/MeshBuilder.h"

namespace grellan {

void TrailRenderer::AddPosition(Vec3 position)
{
    if (_points.empty() || glm::distance(_points.back().Position, position) >= MinDistance)
        _points.push_back({position, Clock::Time()});
}

void TrailRenderer::Describe(const View& view, std::vector<DrawItem>& items) const
{
    const int count = _points.size();
    if (count < 2)
        return;
    const Vec3 toViewer = -view.Forward();
    Shape ribbon;
    for (int i = 0; i < count; ++i) {
        // The direction runs between both neighbours, which smooths corners; at the ends the point
        // stands in for its missing neighbour.
        const Vec3 along = _points[std::min(i + 1, count - 1)].Position - _points[std::max(i - 1, 0)].Position;
        // With the default 0.4 seconds, a point 0.1 seconds old has youth 0.75, so a width of 0.2
        // reaches 0.075 to each side.
        const float youth = Clamp01(1 - (Clock::Time() - _points[i].Time) / Seconds);
        const Vec3 aside = Normalized(glm::cross(along, toViewer)) * (Width * youth / 2);
        ribbon.Add(_points[i].Position - aside, toViewer);
        ribbon.Add(_points[i].Position + aside, toViewer);
    }
    ribbon.JoinGrid(count, 2, false);

    MeshBuilder builder;
    builder.Add(std::move(ribbon), {.Color = Color, .Unlit = true});
    items.push_back({.Key = this, .Mesh = builder.Build(), .CastsShadow = false});
}

void TrailRenderer::OnDeactivated()
{
    Base::OnDeactivated();
    Clear();
}

void TrailRenderer::LateTick()
{
    std::erase_if(_points, [&](const Point& point) { return Clock::Time() - point.Time >= Seconds; });
    if (Emitting)
        AddPosition(Object().Position());
}

} // namespace grellan
