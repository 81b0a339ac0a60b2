#pragma once

#include "host/render/ParticleSystem.h"
#include "world/minions/Minion.h"

namespace grellan {

// The dressing stage, where a stand-in tries on skins for the minions in the town.
class CustomMinion : public Component {
    CLASS(CustomMinion, Component);

public:
    Ref<SceneObject> CameraPosition;
    Ref<Minion> MinionObject;
    Ref<grellan::ParticleSystem> ParticleSystem;
    FIELDS(CameraPosition, MinionObject, ParticleSystem);
};

} // namespace grellan
