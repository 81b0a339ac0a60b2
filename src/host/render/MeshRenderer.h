#pragma once

#include "host/render/Drawable.h"
#include "host/render/Material.h"

namespace grellan {

// Shows a mesh at its object.
class MeshRenderer : public Drawable {
    CLASS(MeshRenderer, Drawable);

public:
    std::shared_ptr<Mesh> Model;
    // By slot. A slot without one shows the model's own paint.
    std::vector<std::shared_ptr<Material>> Materials;
    grellan::Color Color; // multiplies every colour; its alpha fades the mesh
    float Grayscale = 0;
    bool CastShadows = true;
    FIELDS(Model, Materials, Color, Grayscale, CastShadows);

    int SlotCount() const;
    void SetMaterial(int slot, std::shared_ptr<Material> material);
    void SetAllMaterials(const std::shared_ptr<Material>& material);
    // Sets a material property for this renderer alone. There is one: "_Grayscale".
    void SetProperty(std::string_view name, float value);

    Bounds WorldBounds() const;

    void Describe(const View& view, std::vector<DrawItem>& items) const override;

protected:
    void OnAssembled() override { Materials.resize(SlotCount()); }
};

} // namespace grellan
