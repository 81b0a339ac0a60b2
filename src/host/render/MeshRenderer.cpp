/*
 * Pairs a mesh with materials by slot and describes them to the renderer as a single item.
 */
#include "host/render/MeshRenderer.h"

namespace grellan {

int MeshRenderer::SlotCount() const
{
    // Three materials on a model with two slots count as three, so resizing to this never drops a
    // material.
    return std::max<int>(Materials.size(), Model ? Model->SlotCount : 0);
}

void MeshRenderer::SetMaterial(int slot, std::shared_ptr<Material> material)
{
    if (slot < 0 || slot >= SlotCount())
        throw Error("{} has no material slot {}", Object().Path(), slot);
    Materials.resize(SlotCount());
    Materials[slot] = std::move(material);
}

void MeshRenderer::SetAllMaterials(const std::shared_ptr<Material>& material)
{
    // At least one entry is kept, so a material set before there is a model is not lost.
    Materials.assign(std::max(SlotCount(), 1), material);
}

void MeshRenderer::SetProperty(std::string_view name, float value)
{
    if (name != "_Grayscale")
        throw Error("There is no material property \"{}\"", name);
    Grayscale = value;
}

Bounds MeshRenderer::WorldBounds() const
{
    if (!Model || Model->Bounds.IsEmpty())
        return {Object().Position(), Object().Position()};
    return Model->Bounds.Transformed(Object().LocalToWorld());
}

void MeshRenderer::Describe(const View&, std::vector<DrawItem>& items) const
{
    // A fully faded mesh adds no item at all, whatever CastShadows says.
    if (Model && Color.a > 0)
        items.push_back({this, Model, Object().LocalToWorld(), Materials, Color, Grayscale, CastShadows});
}

} // namespace grellan
