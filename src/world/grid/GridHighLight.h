#pragma once

#include "host/scene/Component.h"

namespace grellan {

class GridTile;
class MeshRenderer;
struct Material;

// Rises from its tile while a building is dragged, to show whether the tile is free.
class GridHighLight : public Component {
    CLASS(GridHighLight, Component);

public:
    std::shared_ptr<Material> GreenMaterial;
    std::shared_ptr<Material> RedMaterial;
    float Height = 0;
    FIELDS(GreenMaterial, RedMaterial, Height);

private:
    void OnStarted() override;

    void GridHighLightUpdate();
    void GridHighLightEnd() { SetRaised(false); }
    void Show(bool green);
    void SetRaised(bool raised);

    Ref<GridTile> _gridTile;
    bool _isGreen = false;
    Ref<MeshRenderer> _meshRenderer;
    Vec3 _position{0};
};

} // namespace grellan
