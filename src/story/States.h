/*
 * Wraps each comic book screen in a state that a reading of the book can enter, continue and exit.
 * The base class forwards these calls to the screen it was given, and the derived structs choose
 * which screen that is. States hold only a reference, so the screen manager must outlive them.
 */
#pragma once

#include "story/ICBScreenUIManager.h"

#include <memory>

namespace grellan {

// A link in the chain of the comic book's screens. Its screen is hidden until it is entered.
class BaseState {
public:
    explicit BaseState(BaseScreenUIController& screen) : screenController(screen) { screenController.Deactivate(); }
    virtual ~BaseState() = default;

    virtual void Enter() { screenController.EnterAnimation(); }
    // False means that the screen has nothing more to show; graph screens return it each time.
    virtual bool ContinueProcess() { return screenController.ContinueAnimation(); }
    // Hides no panel itself: on a graph screen it plays the next numbered animation, normally
    // "Anim2" after the "Anim1" of Enter.
    virtual void Exit() { screenController.ExitAnimation(); }
    virtual bool IsLast() const { return false; }

    // Owns the next link, so destroying the first state destroys those behind it.
    std::unique_ptr<BaseState> NextState;

private:
    BaseScreenUIController& screenController;
};

struct StateCandyWitchWithVillain final : BaseState {
    explicit StateCandyWitchWithVillain(ICBScreenUIManager& screens) : BaseState(screens.CandyWitchWithVillain()) {}
};

struct StateCandyWitchHollowmere final : BaseState {
    explicit StateCandyWitchHollowmere(ICBScreenUIManager& screens) : BaseState(screens.CandyWitchHollowmere()) {}
};

struct StateCandyWitchLeavingPhaseOne final : BaseState {
    explicit StateCandyWitchLeavingPhaseOne(ICBScreenUIManager& screens)
        : BaseState(screens.CandyWitchLeavingPhaseOne())
    {}
};

struct StateCandyWitchLeavingPhaseTwo final : BaseState {
    explicit StateCandyWitchLeavingPhaseTwo(ICBScreenUIManager& screens)
        : BaseState(screens.CandyWitchLeavingPhaseTwo())
    {}
};

struct StateContractorsTalking final : BaseState {
    explicit StateContractorsTalking(ICBScreenUIManager& screens) : BaseState(screens.ContractorsTalking()) {}
};

struct StateContractorsLookingAtPlayer final : BaseState {
    explicit StateContractorsLookingAtPlayer(ICBScreenUIManager& screens)
        : BaseState(screens.ContractorsLookingAtPlayer())
    {}
    bool IsLast() const override { return true; }
};

} // namespace grellan
