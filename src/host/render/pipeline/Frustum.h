#pragma once

#include "host/render/Mesh.h"

#include <algorithm>

namespace grellan {

// The six planes around what a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection)
    {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int i = 0; i < 6; ++i) {
            const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? -1.0f : 1.0f);
            _planes[i] = plane / glm::length(Vec3(plane));
        }
    }

    bool Touches(const BoundingSphere& sphere) const { return DepthOf(sphere.Centre) >= -sphere.Radius; }
    bool Contains(const BoundingSphere& sphere) const { return DepthOf(sphere.Centre) >= sphere.Radius; }

private:
    // How far inside the nearest plane a point lies.
    float DepthOf(Vec3 point) const
    {
        float depth = glm::dot(_planes[0], Vec4(point, 1));
        for (const Vec4& plane : std::span(_planes).subspan(1))
            depth = std::min(depth, glm::dot(plane, Vec4(point, 1)));
        return depth;
    }

    std::array<Vec4, 6> _planes;
};

} // namespace grellan
