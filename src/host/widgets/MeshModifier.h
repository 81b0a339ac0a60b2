#pragma once

#include "host/scene/Component.h"
#include "host/widgets/paint/WidgetMesh.h"

namespace grellan {

// Edits the triangles of the graphics on its object. They are made anew whenever they are drawn, so a change of its
// settings shows without telling anyone.
class MeshModifier : public Component {
    CLASS(MeshModifier, Component);

public:
    virtual void ModifyMesh(WidgetMesh& mesh) = 0;
};

} // namespace grellan
