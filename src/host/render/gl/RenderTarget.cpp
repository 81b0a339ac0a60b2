/*
 * Keeps an off-screen picture that can be shown on the screen or read into memory. With samples,
 * drawing goes to a multisampled framebuffer and Resolve averages it into a second one; without
 * them a single framebuffer serves as both. CopyToScreen and ReadBack use the plain pixels, so
 * Resolve has to run after drawing and before either of them.
 */
#include "host/render/gl/RenderTarget.h"

#include "host/core/Error.h"

#include <algorithm>

namespace grellan {
namespace {

// Acts on the framebuffer bound at the time. Zero samples give ordinary storage.
void Attach(GLuint buffer, GLenum attachment, GLenum format, int samples, int width, int height)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Copy(GLuint from, GLuint to, int width, int height)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Reading from a multisampled framebuffer makes this blit average the samples, which GL ES
    // allows only between equal rectangles.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<Pixel> ReadTopDown(GLuint framebuffer, int width, int height)
{
    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL returns the bottom row first, so rows are swapped from the outside in. Of five rows, 0
    // trades with 4 and 1 with 3, while 2 stays.
    for (auto top = pixels.begin(), bottom = pixels.end() - width; top < bottom; top += width, bottom -= width)
        std::swap_ranges(top, top + width, bottom);
    return pixels;
}

Pixel Unpremultiplied(Pixel pixel)
{
    // Clear pixels would divide by zero, and opaque ones would not change.
    if (pixel.A == 0 || pixel.A == 255)
        return pixel;
    // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap matters where a channel
    // is greater than its alpha.
    const auto restore = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / pixel.A, 255)); };
    return {restore(pixel.R), restore(pixel.G), restore(pixel.B), pixel.A};
}

} // namespace

RenderTarget::RenderTarget(int width, int height, int samples) : _width(width), _height(height), _samples(samples)
{
    glBindFramebuffer(GL_FRAMEBUFFER, Plain());
    // Without samples, Plain() is _drawn itself, so the depth attached below joins this colour in
    // one framebuffer.
    Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    if (samples > 0)
        Attach(_sampled, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("Cannot draw a picture of {}x{}", width, height);
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    glViewport(0, 0, _width, _height);
}

void RenderTarget::Resolve() const
{
    if (_samples > 0)
        Copy(_drawn, _resolved, _width, _height);
}

void RenderTarget::CopyToScreen() const
{
    Copy(Plain(), 0, _width, _height);
}

Texture RenderTarget::ReadBack() const
{
    std::vector<Pixel> pixels = ReadTopDown(Plain(), _width, _height);
    std::ranges::transform(pixels, pixels.begin(), Unpremultiplied);
    return {_width, _height, std::move(pixels)};
}

} // namespace grellan
