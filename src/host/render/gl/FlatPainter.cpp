/*
 * Collects a frame's flat drawing into shared vertex and index arrays, then draws it in a few
 * calls. Begin must come first, because the screen size it stores shapes both the projection and
 * the scissors. The paint methods transform vertices on the processor and append to the last call
 * where they can; Draw uploads everything and replays the calls in order.
 */
#include "host/render/gl/FlatPainter.h"

#include "host/render/Camera.h"
#include "host/render/DrawList.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace grellan {
namespace {

// Positions arrive in clip space, so no matrix is needed here. Colour is multiplied by alpha to
// suit the GL_ONE blending in Draw: red at half alpha leaves as (0.5, 0, 0, 0.5).
constexpr auto VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 texel;
out vec4 tint;

void main()
{
    gl_Position = position;
    texel = uv;
    tint = vec4(color.rgb * color.a, color.a);
})";

constexpr auto FragmentShader = R"(
in vec2 texel;
in vec4 tint;
uniform highp sampler2D picture;
out vec4 pixel;

void main()
{
    pixel = texture(picture, texel) * tint;
})";

} // namespace

// Batches without a texture sample the white pixel, which leaves their vertex colour unchanged, so
// one shader serves both kinds.
FlatPainter::FlatPainter()
    : _program(VertexShader, FragmentShader), _white(std::make_shared<Texture>(1, 1, Pixel{255, 255, 255, 255}))
{
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array remembers this binding, which is why Draw binds the array buffer again but
    // not this one.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    GlAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    GlAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    GlAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Color));
}

void FlatPainter::Begin(Vec2 screenSize, FramePace pace)
{
    _pace = pace;
    _screenSize = screenSize;
    _vertices.clear();
    _indices.clear();
    _calls.clear();
    _textures.DropUnused();
}

void FlatPainter::PaintOnScreen(const DrawList& list, const Mat4& canvasToScreen)
{
    Mat4 screenToClip = glm::ortho(0.0f, _screenSize.x, 0.0f, _screenSize.y);
    // Flattens depth to 0, so a canvas tilted out of the screen plane is not cut by the near and
    // far planes.
    screenToClip[2].z = 0;
    Add(list, screenToClip * canvasToScreen);
}

void FlatPainter::PaintInWorld(const DrawList& list, const Mat4& canvasToWorld, const Camera& camera)
{
    Add(list, camera.ViewProjection() * canvasToWorld);
}

void FlatPainter::Add(const DrawList& list, const Mat4& canvasToClip)
{
    // A list's indices count from its own first vertex. After 100 gathered vertices, its index 2
    // becomes 102.
    const std::uint32_t firstVertex = _vertices.size();
    for (const DrawVertex& vertex : list.Vertices())
        _vertices.push_back({canvasToClip * Vec4(vertex.Position, 0, 1), vertex.Uv, vertex.Color});

    for (const DrawList::Batch& batch : list.Batches()) {
        const auto& texture = batch.Texture ? batch.Texture : _white;
        // A picture that is still to be rendered must be so before the frame's own drawing starts.
        if (texture->Pixels().empty())
            continue;
        const glm::ivec4 scissor = ScissorOf(batch.Clip, canvasToClip);
        // Only the last call may be extended, since joining an earlier one would change what lies
        // on top. Textures A, B, A therefore make three calls.
        if (_calls.empty() || _calls.back().Texture != texture || _calls.back().Scissor != scissor)
            _calls.push_back({texture, scissor, _indices.size(), 0});
        _calls.back().IndexCount += batch.IndexCount;
        for (const std::uint32_t index : list.Indices().subspan(batch.FirstIndex, batch.IndexCount))
            _indices.push_back(firstVertex + index);
    }
}

glm::ivec4 FlatPainter::ScissorOf(const std::optional<Rect>& clip, const Mat4& canvasToClip) const
{
    if (!clip)
        return {0, 0, _screenSize};
    const auto toPixel = [&](Vec2 point) {
        const Vec4 projected = canvasToClip * Vec4(point, 0, 1);
        const Vec2 viewport = projected.w > 0 ? Vec2(projected) / projected.w * 0.5f + 0.5f : Vec2(0);
        return Int2(glm::round(glm::clamp(viewport, 0.0f, 1.0f) * _screenSize));
    };
    // An inverted clip collapses to an empty one here. The minimum and absolute difference below
    // handle canvases that are flipped on screen: corners at (10, 90) and (60, 40) give origin
    // (10, 40) and size (50, 50).
    const Int2 a = toPixel(clip->min), b = toPixel(glm::max(clip->min, clip->max));
    return {glm::min(a, b), glm::abs(b - a)};
}

void FlatPainter::Draw(FrameStats& stats)
{
    if (_calls.empty())
        return;
    _program.Use();
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    GlStream(GL_ARRAY_BUFFER, std::as_bytes(std::span(_vertices)));
    GlStream(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(_indices)));

    // Without the depth test, the order of the calls alone decides what covers what.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const Call& call : _calls) {
        _textures.Bind(call.Texture);
        glScissor(call.Scissor.x, call.Scissor.y, call.Scissor.z, call.Scissor.w);
        glDrawElements(GL_TRIANGLES, call.IndexCount, GL_UNSIGNED_INT, GlIndexOffset(call.FirstIndex));
        stats.Count(call.IndexCount);
    }
    // glClear obeys the scissor too, so leaving it on would limit the next clear to the last
    // call's rectangle.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace grellan
