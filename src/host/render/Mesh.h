#pragma once

#include "host/core/Math.h"
#include "host/render/Texture.h"

#include <array>
#include <memory>

namespace grellan {

struct BoundingSphere {
    Vec3 Centre{0};
    float Radius = 0;

    BoundingSphere Transformed(const Mat4& matrix) const
    {
        const auto stretch = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
        return {Vec3(matrix * Vec4(Centre, 1)), Radius * std::sqrt(std::max({stretch(0), stretch(1), stretch(2)}))};
    }
};

// Painted triangles, ready to draw and never changed. Load a model file (docs/models.md) or use a MeshBuilder.
struct Mesh {
    struct Vertex {
        Vec3 Position;
        Vec3 Normal;
        Pixel Color;
    };

    struct Triangle {
        std::array<std::uint32_t, 3> Corners;
        Vec4 Plane; // positive for the points that see its front
    };

    // What is left of one primitive: the unit of materials, and of culling at the edge of the view.
    struct Piece {
        std::uint32_t FirstVertex = 0, VertexCount = 0;
        std::uint32_t FirstTriangle = 0, TriangleCount = 0;
        BoundingSphere Sphere;
        int Slot = 0;
        float Gloss = 0;
        bool Unlit = false;
        bool Transparent = false;
    };

    std::vector<Vertex> Vertices;
    std::vector<Triangle> Triangles;
    std::vector<Piece> Pieces;
    int SlotCount = 1;
    grellan::Bounds Bounds;
    BoundingSphere Sphere;

    static std::shared_ptr<Mesh> Load(const std::string& path);

    std::span<const Vertex> VerticesOf(const Piece& piece) const
    {
        return std::span(Vertices).subspan(piece.FirstVertex, piece.VertexCount);
    }
    std::span<const Triangle> TrianglesOf(const Piece& piece) const
    {
        return std::span(Triangles).subspan(piece.FirstTriangle, piece.TriangleCount);
    }
};

} // namespace grellan
