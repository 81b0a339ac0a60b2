/*
 * Turns a request for a kind of clip into an animator trigger. The method of each kind draws a
 * name from that kind's list and hands it to Play, which sets it on the animator that OnCreated
 * found. Idle and walk also switch the IsWalking flag first, while the other kinds leave it as it
 * was.
 */
#pragma once

#include "world/minions/MinionBehaviour.h"

#include <array>

namespace grellan {

class Animator;

// Picks a minion's clips.
class MinionAnimator : public MinionBehaviour {
    CLASS(MinionAnimator, MinionBehaviour);

public:
    using Trigger = const char*;

    static constexpr Trigger Walk2 = "Walk2";
    static constexpr Trigger Idle1 = "Idle1", Idle2 = "Idle2", Idle3 = "Idle3";
    static constexpr Trigger New1 = "New1", New2 = "New2";
    static constexpr Trigger Tap1 = "Tap1", Tap2 = "Tap2", Tap3 = "Tap3", Tap4 = "Tap4", Tap5 = "Tap5";
    static constexpr Trigger Product1 = "Product1", Product2 = "Product2";

    Ref<SceneObject> Hourglass;
    FIELDS(Hourglass);

    // Each plays a random clip of its kind.
    void PlayIdle();
    void PlayWalk();
    void PlayNew();
    void PlayTap();
    void PlayProduct();

    void Play(Trigger trigger);

private:
    // Random picks come from these lists alone, so a trigger that is declared but not listed, such
    // as Idle3, plays only when it is passed to Play.
    static constexpr std::array _walks{Walk2};
    static constexpr std::array _idles{Idle1, Idle2};
    static constexpr std::array _news{New1, New2};
    static constexpr std::array _taps{Tap1, Tap2};
    static constexpr std::array _products{Product1, Product2};

    void OnCreated() override;

    Ref<Animator> _animator;
};

} // namespace grellan
