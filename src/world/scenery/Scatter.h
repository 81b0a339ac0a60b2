#pragma once

#include "host/render/Mesh.h"
#include "host/scene/Component.h"

namespace grellan {

// Stands many copies of a few models on the ground, as its children: a wood, a row of lamps.
class Scatter : public Component {
    CLASS(Scatter, Component);

public:
    // Taken in turn.
    std::vector<std::shared_ptr<Mesh>> Models;
    // Each is x, z, yaw and scale.
    std::vector<Vec4> Spots;
    FIELDS(Models, Spots);

private:
    void OnCreated() override;
};

} // namespace grellan
