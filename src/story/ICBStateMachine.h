#pragma once

#include "story/States.h"

namespace grellan {

// Walks through the comic book's screens, once.
class ICBStateMachine {
public:
    explicit ICBStateMachine(ICBScreenUIManager& screens);

    void SetFirstState();
    void ContinueProcess();

    Callback<> FinishAction;
    BaseState* CurrentState = nullptr;

private:
    void ChangeState();

    std::unique_ptr<BaseState> _firstState;
};

} // namespace grellan
