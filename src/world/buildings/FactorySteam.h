#pragma once

#include "host/animation/Animator.h"
#include "host/render/ParticleSystem.h"

namespace grellan {

// Lets a factory puff for as long as its machinery runs.
class FactorySteam : public Component {
    CLASS(FactorySteam, Component);

public:
    Ref<Animator> Machinery;
    Ref<ParticleSystem> Puffs;
    FIELDS(Machinery, Puffs);

private:
    void OnDeactivated() override { _isPuffing = false; }
    void Tick() override;

    bool _isPuffing = false;
};

} // namespace grellan
