#pragma once

#include "host/render/Texture.h"
#include "host/render/gl/Gl.h"

namespace grellan {

// An off-screen picture with depth, and with smooth edges when it has samples for them.
class RenderTarget {
public:
    static constexpr int SmoothEdges = 4;

    RenderTarget(int width, int height, int samples);

    bool Fits(int width, int height, int samples) const
    {
        return width == _width && height == _height && samples == _samples;
    }

    // Drawing goes to the samples until they are resolved, and from then on to the plain pixels. Without samples it
    // goes to the plain pixels from the start.
    void Bind() const;
    void Resolve() const;

    // Of the plain pixels
    void CopyToScreen() const;
    Texture ReadBack() const;

private:
    GLuint Plain() const { return _samples > 0 ? _resolved : _drawn; }

    int _width;
    int _height;
    int _samples;
    GlRenderbuffer _sampled, _depth, _color;
    GlFramebuffer _drawn, _resolved;
};

} // namespace grellan
