#pragma once

#include "host/render/Mesh.h"
#include "host/render/model/Shape.h"

#include <optional>

namespace grellan {

// How a shape's surface looks until a material says otherwise.
struct Paint {
    grellan::Color Color;
    std::optional<grellan::Color> Top; // the colour fades to this from the lowest point to the highest
    float Gloss = 0;
    bool Unlit = false;
    int Slot = 0;
    float InkWidth = 0; // of a line around the shape, from whichever side it is seen
    grellan::Color InkColor{};
};

// Merges painted shapes into one mesh, leaving out triangles that have no area or are buried in another shape.
class MeshBuilder {
public:
    void Add(Shape shape, const Paint& paint, const Mat4& transform = Mat4(1));
    std::shared_ptr<Mesh> Build(int slotCount = 1) const;

private:
    struct Solid {
        std::vector<Shape::Point> Points;
        std::vector<Mesh::Triangle> Triangles;
        grellan::Paint Paint;
        Bounds Box;
        bool Hides;

        bool Contains(Vec3 point) const;
    };

    std::vector<Mesh::Triangle> VisibleTriangles(const Solid& solid) const;
    static void Append(Mesh& mesh, const Solid& solid, std::span<const Mesh::Triangle> triangles);

    std::vector<Solid> _solids;
};

} // namespace grellan
