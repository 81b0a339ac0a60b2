#pragma once

#include "host/core/Math.h"
#include "host/render/Mesh.h"

#include <optional>

namespace grellan {

struct Material;

// The light that everything is seen in. The defaults are a bright afternoon.
struct Lighting {
    Color Ambient{0.75f, 0.74f, 0.81f, 1};
    Color Sun{1, 0.96f, 0.72f, 1};
    float SunIntensity = 1;
    Vec3 SunDirection{-0.2f, -0.78f, 0.59f}; // the way the light travels
    float ShadowStrength = 1;
};

inline constexpr Lighting Daylight;

// Where a picture is taken from.
struct View {
    Mat4 WorldToView{1};
    Mat4 Projection{1};
    grellan::Lighting Lighting;
    bool Shadows = false;
    float OutlineWidth = 0; // in pixels

    Mat4 ViewProjection() const { return Projection * WorldToView; }
    Vec3 Forward() const { return {WorldToView[0].z, WorldToView[1].z, WorldToView[2].z}; }
    // A point in perspective; in an orthographic view the direction towards the viewer.
    Vec4 Eye() const { return Projection[2].w != 0 ? glm::inverse(WorldToView)[3] : Vec4(-Forward(), 0); }
};

// One mesh as it is to appear in one picture.
struct DrawItem {
    const void* Key = nullptr; // the same from frame to frame, so that work done for the item is kept
    std::shared_ptr<const grellan::Mesh> Mesh;
    Mat4 Transform{1};
    std::span<const std::shared_ptr<Material>> Materials{};
    Color Tint;
    float Grayscale = 0;
    bool CastsShadow = true;
    std::optional<Color> Outline{};
};

struct FrameStats {
    int DrawCalls = 0;
    int Triangles = 0;

    void Count(std::size_t indicesDrawn)
    {
        ++DrawCalls;
        Triangles += static_cast<int>(indicesDrawn / 3);
    }
};

} // namespace grellan
