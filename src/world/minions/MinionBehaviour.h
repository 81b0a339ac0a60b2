#pragma once

#include "world/minions/Minion.h"

namespace grellan {

// The base of a minion's components.
class MinionBehaviour : public VostrelBehaviour {
    CLASS(MinionBehaviour, VostrelBehaviour);

public:
    Ref<grellan::Minion> Minion;
    bool IsInitialized = false;

    // Whenever the minion is bound to a record.
    virtual void Init() { IsInitialized = true; }

    MinionDecision Decision() const { return Minion->Decision; }
    void SetDecision(MinionDecision decision) { Minion->Decision = decision; }

protected:
    void OnCreated() override
    {
        Minion = GetComponentInParent<grellan::Minion>();
        Base::OnCreated();
    }
};

} // namespace grellan
