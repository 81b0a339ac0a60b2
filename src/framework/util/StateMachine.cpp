/*
 * Keeps a table of mapped states and runs the exit, notification and enter steps of a switch. A
 * state must be mapped before it is switched to, because states are found by comparing enter
 * callbacks and an unmapped one throws. A state's id is its index in the table, which lets
 * GetStateById index directly.
 */
#include "framework/util/StateMachine.h"

#include "host/core/Lists.h"

namespace grellan {

namespace {

constexpr int MaxStates = 256;
constexpr const char* NotMapped =
    "[StateMachine] Error: This state is not mapped, you must map all ability states in Init()";

} // namespace

void StateMachine::MapState(Enter stateEnter, Callback<void(float)> stateUpdate, Callback<> stateExit)
{
    if (FindBy(_states, &State::StateEnter, stateEnter))
        throw Error("[StateMachine] Error: This state is mapped already");
    if (Count(_states) == MaxStates)
        throw Error("[StateMachine] Error: A machine holds at most {} states", MaxStates);
    _states.push_back({Count(_states), std::move(stateEnter), std::move(stateUpdate), std::move(stateExit)});
}

void StateMachine::SwitchToState(const Enter& stateEnter)
{
    const State* mapped = FindBy(_states, &State::StateEnter, stateEnter);
    // Checked before the exit callback runs, so an unmapped target leaves the current state in
    // place.
    if (!mapped)
        throw Error(NotMapped);
    // A copy, since the callbacks may map further states.
    const State next = *mapped;
    _currentState.StateExit();
    // Set before the event fires, so listeners and the enter callback already see the new state as
    // current.
    _currentState = next;
    OnStateChanged(next.Id);
    next.StateEnter();
}

StateMachine::Enter StateMachine::GetStateById(int id) const
{
    if (!HasIndex(_states, id))
        throw Error("{}, state id:{}", NotMapped, id);
    return _states[id].StateEnter;
}

int StateMachine::GetStateId(const Enter& stateEnter) const
{
    if (const State* state = FindBy(_states, &State::StateEnter, stateEnter))
        return state->Id;
    throw Error("{}, state:{}", NotMapped, stateEnter ? "unknown callback" : "empty callback");
}

} // namespace grellan
