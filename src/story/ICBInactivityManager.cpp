/*
 * Adds up frame time and broadcasts the hint's graph event once the limit is reached. The
 * _isInactivity flag then stops the count until SetDefaultVariables clears it, which the
 * continueBook event does through ContinueProcess.
 */
#include "story/ICBInactivityManager.h"

#include "host/animation/AnimationGraph.h"
#include "host/core/Clock.h"
#include "story/ICBEvents.h"
#include "story/UIComponentExtensions.h"

namespace grellan {

void ICBInactivityManager::DeactivateInactivityPanel()
{
    UIComponentExtensions::Deactivate(*_inactivityPanel);
    UIComponentExtensions::Deactivate(*_inactivityText);
}

void ICBInactivityManager::SetDefaultVariables()
{
    _internalTimer = 0;
    _isInactivity = false;
}

void ICBInactivityManager::OnCreated()
{
    DeactivateInactivityPanel();
    SetDefaultVariables();
    ICBEvents::continueBook.Add(this, &ICBInactivityManager::ContinueProcess);
}

void ICBInactivityManager::Tick()
{
    if (_isInactivity)
        return;
    _internalTimer += Clock::DeltaTime();
    if (_internalTimer < _inactivityLimit)
        return;
    // Set so that later ticks return early and the broadcast is not repeated.
    _isInactivity = true;
    AnimationGraph::Broadcast(ICBEvents::InactivityGraphEvent);
}

void ICBInactivityManager::ContinueProcess()
{
    // The flag has to be read before SetDefaultVariables clears it, or a hint already asked for
    // would not be hidden.
    if (_isInactivity)
        DeactivateInactivityPanel();
    SetDefaultVariables();
}

} // namespace grellan
