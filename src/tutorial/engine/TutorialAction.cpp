/*
 * Joins a row's trigger to its action: Init builds both from the row, and the trigger calls back
 * into ExecuteInternal when it fires. Init must come before anything else here, since the row, the
 * manager and the trigger are all set there.
 */
#include "tutorial/engine/TutorialAction.h"

#include "framework/Log.h"
#include "framework/TutorialEvents.h"
#include "game/definitions/rows/TutorialDefinition.h"
#include "tutorial/engine/TutorialFactories.h"

namespace grellan {

void TutorialAction::Init(grellan::TutorialManager& manager, const TutorialDefinition& row, bool isLogEnabled)
{
    _manager = &manager;
    _row = &row;
    _isLogEnabled = isLogEnabled;
    _trigger = TutorialTriggerFactory::CreateFromDefinition(row);
    _trigger->Init(row, manager, {this, &TutorialAction::ExecuteInternal});

    SetParameters(row.ActionParameters);
    try {
        ParseParameters();
    } catch (const Error& error) {
        // Adds the row's id and action to the parser's message. Errors from the trigger's own
        // set-up above pass through without this prefix.
        throw Error("Failed to parse parameters for TutorialAction: {} action: {}, error: {}", row.Id, row.Action,
                    error.what());
    }
}

Callback<> TutorialAction::CustomTriggerCallback(std::string name)
{
    // The name is moved into the callback, which may run long after the caller's string is gone.
    return {this, [name = std::move(name)] { TutorialEvents::TutorialCustomTriggerEvent(name); }};
}

std::string TutorialAction::GetLogString() const
{
    // The trigger counts down before it calls the action, so a row with a count of 1 logs 0 left.
    return fmt::format(
        "TUTORIAL group:{0}, Id:{1}, action:{2}, trigger:{3}, params:{4}, trigger count left:{5}, params:{6}",
        _row->Group, _row->Id, _row->Action, TutorialTriggerFactory::ClassNameOf(*_row), _trigger->ParametersString(),
        _trigger->TriggerCount, ParametersString());
}

void TutorialAction::ExecuteInternal()
{
    if (_isLogEnabled)
        Log::Debug(GetLogString());
    // A faulty row must not break off the game's own event, such as a claim, that fired it.
    Guarded([this] { Execute(); });
}

} // namespace grellan
