/*
 * Initializes the six screens and switches the main canvas on and off. ICBManager activates the
 * canvas first, then initializes the screens, and only then builds the state machine over them.
 */
#include "story/ICBScreenUIManager.h"

#include "story/UIComponentExtensions.h"

namespace grellan {

void ICBScreenUIManager::InitializeScreens()
{
    _candyWitchWithVillain.Initialize();
    _candyWitchHollowmere.Initialize();
    _candyWitchLeavingPhaseOne.Initialize();
    _candyWitchLeavingPhaseTwo.Initialize();
    _contractorsTalking.Initialize();
    _contractorsLookingAtPlayer.Initialize();
}

void ICBScreenUIManager::Activate()
{
    UIComponentExtensions::Activate(*_mainCanvas);
}

void ICBScreenUIManager::Deactivate()
{
    UIComponentExtensions::Deactivate(*_mainCanvas);
}

} // namespace grellan
