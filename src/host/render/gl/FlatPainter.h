#pragma once

#include "host/render/Overlay.h"
#include "host/render/View.h"
#include "host/render/gl/TextureCache.h"

namespace grellan {

// Gathers the frame's draw lists in clip space, where lists of any canvas can share a draw call, and paints them.
class FlatPainter final : public OverlayPainter {
public:
    FlatPainter();

    void Begin(Vec2 screenSize, FramePace pace);
    FramePace Pace() const override { return _pace; }
    void PaintOnScreen(const DrawList& list, const Mat4& canvasToScreen) override;
    void PaintInWorld(const DrawList& list, const Mat4& canvasToWorld, const Camera& camera) override;
    // Into the bound target.
    void Draw(FrameStats& stats);

private:
    struct Vertex {
        Vec4 Position;
        Vec2 Uv;
        Pixel Color;
    };

    struct Call {
        std::shared_ptr<const grellan::Texture> Texture;
        glm::ivec4 Scissor;
        std::size_t FirstIndex;
        std::size_t IndexCount;
    };

    void Add(const DrawList& list, const Mat4& canvasToClip);
    glm::ivec4 ScissorOf(const std::optional<Rect>& clip, const Mat4& canvasToClip) const;

    GlProgram _program;
    GlVertexArray _layout;
    GlBuffer _vertexBuffer, _indexBuffer;
    TextureCache _textures;
    std::shared_ptr<const Texture> _white;
    FramePace _pace = FramePace::Complete;
    Vec2 _screenSize{1};
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Call> _calls;
};

} // namespace grellan
