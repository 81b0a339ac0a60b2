#pragma once

#include "host/render/View.h"

namespace grellan {

// A model as a picture: seen from three quarters in daylight, filling a square, on a clear background.
struct ModelIcon {
    int Size = 192;
    float Yaw = 35;
    float Pitch = 28;
    float OutlineWidth = 0; // in pixels
    Color OutlineColor;

    // The model at a path, with the detail of a close-up; null when there is none. It is rendered only when its pixels
    // are first needed.
    std::shared_ptr<Texture> Of(const std::string& modelPath) const;
    Texture Render(const std::shared_ptr<const Mesh>& mesh) const;

    // A square orthographic view that the mesh just fits; a margin of 0.1 leaves a tenth of it free on each side.
    View Framing(const Mesh& mesh, float margin) const;
};

} // namespace grellan
