/*
 * Gathers the behaviours on a minion, binds them to a save record and answers taps. A tap needs
 * SetData to have run, since Select reads the record.
 */
#include "world/minions/Minion.h"

#include "framework/GameEvents.h"
#include "host/core/Random.h"
#include "world/minions/MinionAnimator.h"
#include "world/minions/MinionChat.h"
#include "world/minions/MinionGoToPosition.h"
#include "world/minions/MinionMovement.h"
#include "world/minions/MinionSkin.h"

namespace grellan {

void Minion::OnCreated()
{
    MinionGoToPosition = GetComponent<grellan::MinionGoToPosition>();
    MinionMovement = GetComponent<grellan::MinionMovement>();
    MinionSkin = GetComponent<grellan::MinionSkin>();
    MinionChat = GetComponent<grellan::MinionChat>();
    MinionAnimator = GetComponentInChildren<grellan::MinionAnimator>();
    Base::OnCreated();
}

void Minion::SetData(std::shared_ptr<MinionSave> minionSave)
{
    // Stored first, so that an Init that reads Save finds the new record.
    Save = std::move(minionSave);
    for (const auto& behaviour : Object().GetComponentsInChildren<MinionBehaviour>())
        behaviour->Init();
}

void Minion::Select()
{
    // Waiting coins take the whole tap: no reaction plays and MinionSelected is not raised.
    if (Save->Coins > 0) {
        MinionClaimCoins();
        return;
    }
    React();
    GameEvents::MinionSelected(this);
}

void Minion::React()
{
    // One roll picks the answer: 40% turn and talk, 20% for each tap animation; 0.5 gives Tap1.
    const float roll = Random::Value();
    if (roll < 0.4f) {
        MinionMovement->RotateToCamera();
        MinionChat->ShowRandomText();
        MinionAnimator->Play(MinionAnimator::Idle3);
    } else if (roll < 0.6f) {
        MinionAnimator->Play(MinionAnimator::Tap1);
    } else if (roll < 0.8f) {
        MinionAnimator->Play(MinionAnimator::Tap2);
    } else {
        MinionAnimator->Play(MinionAnimator::Tap5);
    }
}

} // namespace grellan
