#pragma once

#include "host/render/Texture.h"
#include "host/render/gl/Gl.h"

namespace grellan {

// An off-screen picture with depth and smooth edges.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    bool HasSize(int width, int height) const { return width == _width && height == _height; }

    // Drawing goes to the samples until they are resolved, and from then on to the plain pixels.
    void Bind() const;
    void Resolve() const;

    // Of the plain pixels
    void CopyToScreen() const;
    Texture ReadBack() const;

private:
    int _width;
    int _height;
    GlRenderbuffer _samples, _depth, _color;
    GlFramebuffer _drawn, _resolved;
};

} // namespace grellan
