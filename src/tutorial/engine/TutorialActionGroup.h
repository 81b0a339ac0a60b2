#pragma once

#include "tutorial/engine/TutorialAction.h"

namespace grellan {

// Rows that are switched on and off together.
struct TutorialActionGroup {
    std::vector<TutorialAction*> Actions;
    bool IsEnabled = false;

    void Add(TutorialAction& action) { Actions.push_back(&action); }
    void Enable()
    {
        IsEnabled = true;
        for (TutorialAction* action : Actions)
            action->SetDefaultTriggerCount();
    }
    void Disable() { IsEnabled = false; }
};

} // namespace grellan
