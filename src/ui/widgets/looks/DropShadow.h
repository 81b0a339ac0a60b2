#pragma once

#include "host/widgets/MeshModifier.h"
#include "ui/widgets/looks/DCustomUIShadow.h"

namespace grellan {

namespace TestShadow {

// Gives the graphics on its object a shadow with settings of its own.
class DropShadow : public MeshModifier {
    CLASS(DropShadow, MeshModifier);

public:
    void SetEffectDistance(Vec2 distance) { _shadowDistance = distance; }

    void ModifyMesh(WidgetMesh& mesh) override
    {
        DCustomUIShadow(_shadowColor, _shadowDistance, _iterations, _shadowSpread).DropShadowEffect(mesh);
    }

private:
    Color _shadowColor{0, 0, 0, 1};
    Vec2 _shadowDistance{1, -1};
    int _iterations = 5;
    Vec2 _shadowSpread{1, 1};
    FIELDS(_shadowColor, _shadowDistance, _iterations, _shadowSpread);
};

} // namespace TestShadow

} // namespace grellan
