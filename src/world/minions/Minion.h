#pragma once

#include "framework/scene/ISelectable.h"
#include "framework/scene/VostrelBehaviour.h"
#include "game/definitions/rows/SkinDefinition.h"
#include "game/save/records/MinionSave.h"
#include "host/core/Callback.h"

namespace grellan {

class MinionAnimator;
class MinionChat;
class MinionGoToPosition;
class MinionMovement;
class MinionSkin;

enum class MinionDecision { Idle, RandomMoving, ActionMoving };

// One of the town's little workers: it ties its behaviours to a saved record, and answers a tap.
class Minion : public VostrelBehaviour, public ISelectable {
    CLASS(Minion, VostrelBehaviour);

public:
    MinionDecision Decision = MinionDecision::Idle;
    // The one on the dressing stage has only the skin and the animator.
    Ref<grellan::MinionGoToPosition> MinionGoToPosition;
    Ref<grellan::MinionMovement> MinionMovement;
    Ref<grellan::MinionSkin> MinionSkin;
    Ref<grellan::MinionChat> MinionChat;
    Ref<grellan::MinionAnimator> MinionAnimator;
    std::shared_ptr<MinionSave> Save;
    Callback<> MinionClaimCoins;

    // Binds the record and initialises every behaviour, also when it had one before.
    void SetData(std::shared_ptr<MinionSave> minionSave);
    // The id of its skin of that kind, in its record; empty for none.
    std::string& Worn(SkinCategory category) const { return category == SkinCategory::Head ? Save->Head : Save->Body; }

    void Select() override;
    bool SelectStartDrag() override { return false; }

private:
    void OnCreated() override;
    void React();
};

} // namespace grellan
