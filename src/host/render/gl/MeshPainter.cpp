/*
 * Culls items and triangles on the processor, then draws what is left pass by pass. Draw sorts the
 * visible items and stores their vertices in the pool, lists the indices of the triangles that
 * face the eye by pass, and sets up shadows and lighting before the passes run. The steps depend
 * on their order: FindVisible leaves the pool's vertex array bound for the draws and fills in the
 * entries that ListTriangles reads. All passes share one index buffer, which is refilled before
 * each of them.
 */
#include "host/render/gl/MeshPainter.h"

#include "host/render/gl/MeshShaders.h"
#include "host/render/pipeline/Frustum.h"

#include <ranges>

namespace grellan {
namespace {

// A sun of intensity 1 adds this much to the ambient light, which shows level ground in its own colour.
constexpr float SunShare = 0.29f;
constexpr float FootDimness = 0.2f;
// An item squashed flatter than this has no inverse transform worth the name.
constexpr float SmallestVolume = 1e-12f;

void SetUniform(GLint location, Vec3 value)
{
    glUniform3f(location, value.x, value.y, value.z);
}

void SetUniform(GLint location, const Color& color, float scale = 1)
{
    SetUniform(location, Vec3(color.r, color.g, color.b) * scale);
}

void SetUniform(GLint location, const Mat4& matrix)
{
    // glm stores matrices column by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0].x);
}

} // namespace

// In software, filtering the map took a tenth of what a town at rest costs. Its texels are two or three pixels across
// at most and its shadows soft already, so each pixel takes its nearest texel there.
MeshPainter::Shadows::Shadows() : Texture(ShadowMap::Size, ShadowMap::Size, GL_REPEAT)
{
    if (!GlRasterisesInSoftware())
        return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

MeshPainter::MeshPainter()
    : _lit(MeshShaders::LitVertex, MeshShaders::LitFragment),
      _outline(MeshShaders::OutlineVertex, MeshShaders::OutlineFragment)
{}

void MeshPainter::Draw(const View& view, std::span<const DrawItem> items, Vec2 targetSize, FrameStats& stats)
{
    const Frustum frustum(view.ViewProjection());
    FindVisible(view, frustum, items);
    ListTriangles(view, frustum);
    BindShadows(view, items);
    SetLighting(view);
    // The index buffer binding belongs to the bound vertex array, so this must follow FindVisible,
    // where the pool binds its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);

    glDisable(GL_BLEND);
    // With the test off, depth is not written either, so everything drawn later covers the
    // backdrop.
    glDisable(GL_DEPTH_TEST);
    DrawPass(Pass::Backdrop, stats);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawPass(Pass::Opaque, stats);
    // The silhouettes go over all opaque things, and the outlined items are then drawn on top,
    // which leaves only a rim of each silhouette around them.
    DrawOutlines(view, targetSize, stats);
    DrawPass(Pass::Outlined, stats);

    glEnable(GL_BLEND);
    // The lit shader has already multiplied its colours by their alpha, so the source is added
    // unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are hidden by opaque ones but must not hide each other, so they test
    // depth without writing it. The mask is put back afterwards, since it would also block a depth
    // clear.
    glDepthMask(GL_FALSE);
    DrawPass(Pass::Transparent, stats);
    glDepthMask(GL_TRUE);
}

// Near things come first, and the ground under them late, so that hidden pixels are never shaded.
void MeshPainter::FindVisible(const View& view, const Frustum& frustum, std::span<const DrawItem> items)
{
    _visible.clear();
    std::size_t vertexCount = 0;
    for (const DrawItem& item : items) {
        const BoundingSphere sphere = item.Mesh->Sphere.Transformed(item.Transform);
        // The comparison is negated so that a determinant that is not a number is dropped too.
        if (!frustum.Touches(sphere) || !(std::abs(glm::determinant(glm::mat3(item.Transform))) > SmallestVolume))
            continue;
        // Depth is that of the sphere's far side: a centre 10 away with radius 3 counts as 13.
        // This is what puts wide ground behind the things standing on it.
        _visible.push_back({&item, sphere, glm::dot(sphere.Centre, view.Forward()) + sphere.Radius});
        vertexCount += item.Mesh->Vertices.size();
    }
    // Items at equal depth are ordered by their address, which is their order in the span, so the
    // result does not depend on the sort.
    std::ranges::sort(_visible, {}, [](const Visible& visible) { return std::pair(visible.Depth, visible.Item); });
    // This must come before the first Store, because it may throw away all entries. The pointers
    // taken below stay good while more entries are added, as an unordered_map does not move its
    // elements.
    _pool.Begin(vertexCount);
    for (Visible& visible : _visible)
        visible.Stored = &_pool.Store(*visible.Item);
}

void MeshPainter::ListTriangles(const View& view, const Frustum& frustum)
{
    for (auto& indices : _indices)
        indices.clear();
    _outlines.clear();
    const Vec4 eye = view.Eye();
    for (const Visible& visible : _visible) {
        // An item's outlined triangles lie in one unbroken run of the list. If the list grows from
        // 300 to 360 indices, the outline draws 60 from 300 on.
        const std::size_t firstOutlined = IndicesOf(Pass::Outlined).size();
        ListTriangles(visible, false, frustum, eye);
        if (const auto& color = visible.Item->Outline)
            _outlines.push_back({firstOutlined, IndicesOf(Pass::Outlined).size() - firstOutlined, *color});
    }
    // Blending needs the far surfaces first, so the near-to-far order is walked backwards.
    for (const Visible& visible : std::views::reverse(_visible))
        ListTriangles(visible, true, frustum, eye);
}

void MeshPainter::ListTriangles(const Visible& visible, bool transparent, const Frustum& frustum, Vec4 eye)
{
    const VertexPool::Entry& stored = *visible.Stored;
    const Mesh& mesh = *stored.Mesh;
    // Taking the eye into the mesh's own space costs one product for each item, where the planes
    // would cost one for each triangle.
    const Vec4 localEye = stored.WorldToLocal * eye;
    const bool wholeInView = frustum.Contains(visible.Sphere);
    for (std::size_t i = 0; i < mesh.Pieces.size(); ++i) {
        const Mesh::Piece& piece = mesh.Pieces[i];
        const Surface& surface = stored.Surfaces[i];
        // Pieces that belong to the other round or are fully clear are skipped. The sphere of a
        // piece is tested only when the item is partly out of view.
        if ((surface.Pass == Pass::Transparent) != transparent || surface.Scale.a <= 0 ||
            !(wholeInView || frustum.Touches(piece.Sphere.Transformed(stored.Transform))))
            continue;
        std::vector<std::uint32_t>& indices = IndicesOf(surface.Pass);
        for (const auto& [corners, plane] : mesh.TrianglesOf(piece))
            if (glm::dot(plane, localEye) > 0)
                for (const std::uint32_t corner : corners)
                    indices.push_back(stored.FirstVertex + corner);
    }
}

void MeshPainter::BindShadows(const View& view, std::span<const DrawItem> items)
{
    if (!view.Shadows) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    if (!_shadows)
        _shadows.emplace();
    // The texture must be bound before the update, whose callback writes each changed tile into
    // whatever is bound.
    glBindTexture(GL_TEXTURE_2D, _shadows->Texture);
    _shadows->Map.Update(view, items, [](const PixelRect& tile, std::span<const Pixel> texels) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, tile.X, tile.Y, tile.Width, tile.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                        texels.data());
    });
}

void MeshPainter::SetLighting(const View& view)
{
    const Lighting& lighting = view.Lighting;
    const Vec2 slant = _shadows ? _shadows->Map.Slant() : Vec2(0);
    _lit.Use();
    SetUniform(_lit.Uniform("viewProjection"), view.ViewProjection());
    SetUniform(_lit.Uniform("toEye"), -view.Forward());
    SetUniform(_lit.Uniform("toSun"), -glm::normalize(lighting.SunDirection));
    SetUniform(_lit.Uniform("ambient"), lighting.Ambient);
    SetUniform(_lit.Uniform("sun"), lighting.Sun, lighting.SunIntensity * SunShare);
    SetUniform(_lit.Uniform("shadowSlantAndScale"), Vec3(slant, ShadowStamp::TexelsPerUnit / ShadowMap::Size));
    // Both strengths are zero when the view has no shadows, so the shader's result then does not
    // depend on the map.
    glUniform2f(_lit.Uniform("shadowStrength"), view.Shadows * lighting.ShadowStrength, view.Shadows * FootDimness);
    glUniform2f(_lit.Uniform("shadowHeights"), ShadowStamp::GroundHeight, ShadowStamp::HighestCaster);
}

void MeshPainter::DrawPass(Pass pass, FrameStats& stats)
{
    const std::span<const std::uint32_t> indices = IndicesOf(pass);
    if (indices.empty())
        return;
    _lit.Use();
    GlStream(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
    glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
    stats.Count(indices.size());
}

void MeshPainter::DrawOutlines(const View& view, Vec2 targetSize, FrameStats& stats)
{
    using MeshShaders::OutlineCopies;
    if (_outlines.empty() || view.OutlineWidth <= 0)
        return;
    _outline.Use();
    // Clip space is 2 units across, so a width of 3 on a target 1200 pixels wide is a reach of 2 *
    // 3 / 1200 = 0.005.
    const Vec2 reach = 2 * view.OutlineWidth / targetSize;
    SetUniform(_outline.Uniform("viewProjection"), view.ViewProjection());
    glUniform2f(_outline.Uniform("reach"), reach.x, reach.y);
    glUniform1f(_outline.Uniform("angleStep"), 2 * Pi / OutlineCopies);
    // The list is uploaded once and each outline draws its own range of it, in its own colour.
    GlStream(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(IndicesOf(Pass::Outlined))));
    glDisable(GL_DEPTH_TEST);
    for (const Outline& outline : _outlines) {
        SetUniform(_outline.Uniform("color"), outline.Color);
        glDrawElementsInstanced(GL_TRIANGLES, outline.IndexCount, GL_UNSIGNED_INT, GlIndexOffset(outline.FirstIndex),
                                OutlineCopies);
        stats.Count(outline.IndexCount * OutlineCopies);
    }
    glEnable(GL_DEPTH_TEST);
}

} // namespace grellan
