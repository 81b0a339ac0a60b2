/*
 * Draws a model into a square texture. Of only hands the texture a callback, which later builds
 * the mesh and calls Render; that frames the mesh and has the run's Renderer take a snapshot.
 */
#include "host/render/ModelIcon.h"

#include "host/data/AssetStore.h"
#include "host/render/Renderer.h"
#include "host/render/model/ModelFile.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace grellan {
namespace {

constexpr float CloseUp = 2;
constexpr float FreePixels = 2;
// In radii of the mesh; it leaves room for ground around it.
constexpr float ViewDepth = 20;

} // namespace

std::shared_ptr<Texture> ModelIcon::Of(const std::string& modelPath) const
{
    if (!AssetStore::Exists(modelPath + ".yaml"))
        return nullptr;
    // The callback holds copies of the icon and path, as it may run after both are gone.
    return std::make_shared<Texture>(
        Size, Size, [icon = *this, modelPath] { return icon.Render(ModelFile::Build(modelPath, CloseUp)); });
}

Texture ModelIcon::Render(const std::shared_ptr<const Mesh>& mesh) const
{
    if (!mesh || mesh->Vertices.empty())
        return {Size, Size};
    // The margin is a share of the picture: an outline of 4 and 2 free pixels on 192 make 0.03125.
    View view = Framing(*mesh, (OutlineWidth + FreePixels) / Size);
    view.OutlineWidth = OutlineWidth;
    const DrawItem item{.Mesh = mesh, .Outline = OutlineColor};
    return PerRun<Renderer>().Snapshot(view, {&item, 1}, Int2(Size), Colors::Clear);
}

View ModelIcon::Framing(const Mesh& mesh, float margin) const
{
    const Quat toView = glm::conjugate(FromEuler({Pitch, Yaw, 0}));
    Bounds seen;
    for (const Mesh::Vertex& vertex : mesh.Vertices)
        seen.Include(toView * vertex.Position);
    // With a margin of 0.1, a half extent of 4 becomes 4 / 0.8 = 5, which leaves 1 of 10 units
    // free on each side.
    const float half = std::max(seen.Size().x, seen.Size().y) / 2 / (1 - 2 * margin);
    const float depth = mesh.Sphere.Radius * ViewDepth;
    return {.WorldToView = Compose(-seen.Center(), toView, Vec3(1)),
            .Projection = glm::orthoLH_NO(-half, half, -half, half, -depth, depth)};
}

} // namespace grellan
