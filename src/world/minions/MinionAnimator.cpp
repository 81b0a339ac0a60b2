#include "world/minions/MinionAnimator.h"

#include "framework/random/ListExtensions.h"
#include "host/animation/Animator.h"

namespace grellan {

namespace {

// It leads a minion that was tapped on its way from the reaction back into its walk.
constexpr char IsWalking[] = "IsWalking";

} // namespace

void MinionAnimator::OnCreated()
{
    _animator = GetComponent<Animator>();
    Hourglass->SetActive(false);
    Base::OnCreated();
}

void MinionAnimator::PlayIdle()
{
    _animator->SetBool(IsWalking, false);
    Play(ListExtensions::Random(_idles));
}

void MinionAnimator::PlayWalk()
{
    _animator->SetBool(IsWalking, true);
    Play(ListExtensions::Random(_walks));
}

void MinionAnimator::PlayNew()
{
    Play(ListExtensions::Random(_news));
}

void MinionAnimator::PlayTap()
{
    Play(ListExtensions::Random(_taps));
}

void MinionAnimator::PlayProduct()
{
    Play(ListExtensions::Random(_products));
}

void MinionAnimator::Play(Trigger trigger)
{
    _animator->SetTrigger(trigger);
}

} // namespace grellan
