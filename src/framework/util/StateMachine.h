#pragma once

#include "host/core/Event.h"

namespace grellan {

// States, each known by its enter callback and numbered in the order they were mapped.
class StateMachine {
public:
    using Enter = Callback<>;

    Event<int /*stateId*/> OnStateChanged;

    void MapState(Enter stateEnter, Callback<void(float)> stateUpdate = {}, Callback<> stateExit = {});

    // Switching to the current state leaves it and enters it again.
    void SwitchToState(const Enter& stateEnter);
    void Update(float deltaTime) const { _currentState.StateUpdate(deltaTime); }

    // The first mapped state, until the first switch.
    Enter GetCurrentState() const { return GetStateById(_currentState.Id); }
    Enter GetStateById(int id) const;
    int GetStateId(const Enter& stateEnter) const;

private:
    struct State {
        int Id = 0;
        Enter StateEnter;
        Callback<void(float)> StateUpdate;
        Callback<> StateExit;
    };

    std::vector<State> _states;
    State _currentState;
};

} // namespace grellan
