/*
 * Links the states in the order in which the book shows them and steps along that chain. A request
 * to continue goes to the current state first; only when it returns false does the machine move
 * on, or call FinishAction if the state is the last.
 */
#include "story/ICBStateMachine.h"

namespace grellan {
namespace {

template <class First, class... Rest>
std::unique_ptr<BaseState> Chain(ICBScreenUIManager& screens)
{
    auto state = std::make_unique<First>(screens);
    // Chain<A, B> makes A and links it to the result of Chain<B>, where the pack is empty and the
    // recursion ends.
    if constexpr (sizeof...(Rest) > 0)
        state->NextState = Chain<Rest...>(screens);
    return state;
}

} // namespace

ICBStateMachine::ICBStateMachine(ICBScreenUIManager& screens)
    : _firstState(
          Chain<StateCandyWitchWithVillain, StateCandyWitchHollowmere, StateCandyWitchLeavingPhaseOne,
                StateCandyWitchLeavingPhaseTwo, StateContractorsTalking, StateContractorsLookingAtPlayer>(screens))
{}

// Has to be called before ContinueProcess, since CurrentState is null until then.
void ICBStateMachine::SetFirstState()
{
    CurrentState = _firstState.get();
    CurrentState->Enter();
}

void ICBStateMachine::ContinueProcess()
{
    if (CurrentState->ContinueProcess())
        return;
    if (CurrentState->IsLast())
        FinishAction();
    else
        ChangeState();
}

void ICBStateMachine::ChangeState()
{
    BaseState* next = CurrentState->NextState.get();
    CurrentState->Exit();
    CurrentState = next;
    CurrentState->Enter();
}

} // namespace grellan
