#pragma once

#include "host/widgets/MeshModifier.h"
#include "ui/widgets/looks/DCustomUIShadow.h"

namespace grellan {

// Gives the graphics on its object a shadow whose settings it shares with others.
class CustomUIShadowController : public MeshModifier {
    CLASS(CustomUIShadowController, MeshModifier);

public:
    bool IsConfigNull() const { return !_config; }
    void SetEffectDistance(Vec2 distance);

    void ModifyMesh(WidgetMesh& mesh) override;

private:
    std::shared_ptr<DCustomUIShadow> _config;
    FIELDS(_config);
};

} // namespace grellan
