#pragma once

#include "host/render/Drawable.h"

namespace grellan {

// A ribbon along the way that its object has lately come, narrowing with age.
class TrailRenderer : public Drawable {
    CLASS(TrailRenderer, Drawable);

public:
    float Seconds = 0.4f;
    float Width = 0.2f;
    float MinDistance = 0.05f;
    grellan::Color Color;
    bool Emitting = true; // whether it follows the object by itself
    FIELDS(Seconds, Width, MinDistance, Color, Emitting);

    void AddPosition(Vec3 position);
    void Clear() { _points.clear(); }

    void Describe(const View& view, std::vector<DrawItem>& items) const override;

protected:
    void OnDeactivated() override;

private:
    struct Point {
        Vec3 Position;
        double Time;
    };

    void LateTick() override;

    std::vector<Point> _points;
};

} // namespace grellan
