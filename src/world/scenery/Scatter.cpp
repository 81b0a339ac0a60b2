/*
 * Makes one child for each spot on creation, so later changes to Spots or Models have no effect.
 */
#include "world/scenery/Scatter.h"

#include "host/render/MeshRenderer.h"

namespace grellan {

void Scatter::OnCreated()
{
    // Without models the modulo below would divide by zero.
    if (Models.empty())
        throw Error("The Scatter of {} has no Models", Object().Path());
    for (std::size_t i = 0; i < Spots.size(); ++i) {
        const Vec4 spot = Spots[i];
        const auto copy = SceneObject::Create("Copy", &Object());
        copy->SetLocalPosition({spot[0], 0, spot[1]});
        copy->SetLocalEulerAngles(Axis::Up * spot[2]);
        copy->SetLocalScale(spot[3]);
        // With 3 models, the fourth spot gets the first model again.
        copy->AddComponent<MeshRenderer>()->Model = Models[i % Models.size()];
    }
}

} // namespace grellan
