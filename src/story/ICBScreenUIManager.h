/*
 * Keeps the comic book's screens by value and hands them out as references to their common base,
 * so a caller can drive a screen without knowing its concrete type. ICBManager passes this
 * component to the state machine, which gives it to each state that it builds.
 */
#pragma once

#include "host/widgets/Canvas.h"
#include "story/screens/Screens.h"

namespace grellan {

// Holds the canvas of the comic book and its six screens.
class ICBScreenUIManager : public Component {
    CLASS(ICBScreenUIManager, Component);

public:
    void Initialize() { InitializeScreens(); }
    void InitializeScreens();
    void Activate();
    void Deactivate();

    // The accessors do not initialize a screen; InitializeScreens does that. The references point
    // into this component and must not outlive it.
    BaseScreenUIController& CandyWitchWithVillain() { return _candyWitchWithVillain; }
    BaseScreenUIController& CandyWitchHollowmere() { return _candyWitchHollowmere; }
    BaseScreenUIController& CandyWitchLeavingPhaseOne() { return _candyWitchLeavingPhaseOne; }
    BaseScreenUIController& CandyWitchLeavingPhaseTwo() { return _candyWitchLeavingPhaseTwo; }
    BaseScreenUIController& ContractorsTalking() { return _contractorsTalking; }
    BaseScreenUIController& ContractorsLookingAtPlayer() { return _contractorsLookingAtPlayer; }

private:
    Ref<Canvas> _mainCanvas;
    // The types need the namespace in front, because inside the class the accessors of the same
    // names hide them.
    grellan::CandyWitchWithVillain _candyWitchWithVillain;
    grellan::CandyWitchHollowmere _candyWitchHollowmere;
    grellan::CandyWitchLeavingPhaseOne _candyWitchLeavingPhaseOne;
    grellan::CandyWitchLeavingPhaseTwo _candyWitchLeavingPhaseTwo;
    grellan::ContractorsTalking _contractorsTalking;
    grellan::ContractorsLookingAtPlayer _contractorsLookingAtPlayer;
    FIELDS(_mainCanvas, _candyWitchWithVillain, _candyWitchHollowmere, _candyWitchLeavingPhaseOne,
           _candyWitchLeavingPhaseTwo, _contractorsTalking, _contractorsLookingAtPlayer);
};

} // namespace grellan
