#pragma once

#include "story/ICBEvents.h"
#include "story/screens/BaseGraphUIController.h"

namespace grellan {

// A screen that stays until the player has read it and taps.
class WaitingScreen : public BaseGraphUIController {
    CLASS(WaitingScreen, BaseGraphUIController);

public:
    void GraphAnimationComplete(const std::string&) override
    {
        SetContinueButtonInteractable(true);
        ICBEvents::animationComplete(true);
    }
};

// The happy town, and the villain's arrival.
class CandyWitchWithVillain final : public WaitingScreen {
    CLASS(CandyWitchWithVillain, WaitingScreen);
};

// The town falls to his spell.
class CandyWitchHollowmere final : public WaitingScreen {
    CLASS(CandyWitchHollowmere, WaitingScreen);
};

// The witch takes off; her flight carries on into the next screen without a tap.
class CandyWitchLeavingPhaseOne final : public BaseGraphUIController {
    CLASS(CandyWitchLeavingPhaseOne, BaseGraphUIController);
};

// She flies out of sight.
class CandyWitchLeavingPhaseTwo final : public WaitingScreen {
    CLASS(CandyWitchLeavingPhaseTwo, WaitingScreen);
};

// The contractors wonder who can help.
class ContractorsTalking final : public WaitingScreen {
    CLASS(ContractorsTalking, WaitingScreen);
};

// They ask the player, and the book ends on that picture.
class ContractorsLookingAtPlayer final : public WaitingScreen {
    CLASS(ContractorsLookingAtPlayer, WaitingScreen);

public:
    void ExitAnimation() override {}
};

} // namespace grellan
