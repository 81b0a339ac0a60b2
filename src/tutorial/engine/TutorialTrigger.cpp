/*
 * Filters a kind's matching events by group, condition and remaining count, then runs the action
 * at once or after the row's delay.
 */
#include "tutorial/engine/TutorialTrigger.h"

#include "framework/time/DelayedCall.h"
#include "game/definitions/rows/TutorialDefinition.h"
#include "tutorial/TutorialManager.h"

namespace grellan {

namespace {

constexpr float NoDelay = 0.0001f;

} // namespace

void TutorialTrigger::Init(const TutorialDefinition& row, const TutorialManager& manager, Callback<> executeCallback)
{
    SetParameters(row.TriggerParameters);
    TriggerCount = TriggerCountDefault = row.TriggerCount;
    _tutorialManager = &manager;
    _group = row.Group;
    _condition.Init(row.Condition);
    _delay = row.ActionDelay;
    _executeCallback = std::move(executeCallback);
    // Comes last, because the kind reads its parameters here and its event may call Trigger from
    // now on.
    Register();
}

void TutorialTrigger::Trigger()
{
    // An event that arrives while a delay is pending is dropped and uses up no count.
    if (!_tutorialManager->IsGroupEnabled(_group) || !_condition.IsValid() || _delayedCall)
        return;
    if (TriggerCount > 0)
        --TriggerCount;
    else if (TriggerCount != Unlimited)
        return;

    if (_delay <= NoDelay) {
        _executeCallback();
        return;
    }
    const auto execute = [this] {
        // Cleared first, so that an event raised by the action itself can start the next delay.
        _delayedCall = {};
        _executeCallback();
    };
    _delayedCall = DelayedCall::To({this, execute}, _delay);
}

} // namespace grellan
