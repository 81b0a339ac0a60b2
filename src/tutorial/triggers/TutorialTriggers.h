#pragma once

#include "framework/TutorialEvents.h"
#include "tutorial/engine/TutorialTrigger.h"

namespace grellan {

// Fires whenever its event is raised.
template <auto& Event>
class PlainTutorialTrigger : public TutorialTrigger {
    void Register() override { Listen(Event, &PlainTutorialTrigger::Trigger); }
};

class GameStartTutorialTrigger : public PlainTutorialTrigger<TutorialEvents::GameStartEvent> {};
class NewGameStartTutorialTrigger : public PlainTutorialTrigger<TutorialEvents::NewGameStartEvent> {};

// Fires when its event carries the name in t1.
template <auto& Event>
class NamedTutorialTrigger : public TutorialTrigger {
    void Register() override
    {
        Listen(Event, [this, wanted = GetNextString()](const std::string& name) {
            if (name == wanted)
                Trigger();
        });
    }
};

class ButtonClickedTutorialTrigger : public NamedTutorialTrigger<TutorialEvents::ButtonClicked> {};
class CustomTriggerTutorialTrigger : public NamedTutorialTrigger<TutorialEvents::TutorialCustomTriggerEvent> {};
class PopupOpenTutorialTrigger : public NamedTutorialTrigger<TutorialEvents::PopupOpenStart> {};
class PopupOpenedTutorialTrigger : public NamedTutorialTrigger<TutorialEvents::PopupOpenComplete> {};
class PopupCloseTutorialTrigger : public NamedTutorialTrigger<TutorialEvents::PopupCloseStart> {};
class PopupClosedTutorialTrigger : public NamedTutorialTrigger<TutorialEvents::PopupCloseComplete> {};

// The character t1 has completed exactly t2 jobs.
class JobCompletedTutorialTrigger : public TutorialTrigger {
    void Register() override;

    std::string _character;
    int _complete_count = 0;
};

// The reward of level t1 is claimed.
class PlayerLevelUpTutorialTrigger : public TutorialTrigger {
    void Register() override;

    int _level = 0;
};

// The product t1 is started for the t2-th time in this run, or later. It also counts while its group is disabled.
class ProductionStartedTutorialTrigger : public TutorialTrigger {
    void Register() override;

    std::string _resourceId;
    int _amount = 0;
    int _alreadyStarted = 0;
};

// The amount of t1 changes, and at least t2 are held.
class ResourceChangedTutorialTrigger : public TutorialTrigger {
    void Register() override;

    std::string _resourceId;
    int _minValue = 0;
};

// An element takes the name t1.
class VisualElementRenamedTutorialTrigger : public TutorialTrigger {
    void Register() override;

    std::string _newName;
};

} // namespace grellan
