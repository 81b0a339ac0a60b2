#pragma once

#include "framework/TutorialEvents.h"
#include "tutorial/engine/TutorialAction.h"

namespace grellan {

// The actions that raise an event of the tutorial's hub. Each comment lists the parameters.

// The name that the event carries.
template <auto& Event>
class NamedRequestTutorialAction : public TutorialAction {
    void ParseParameters() override { _name = GetNextString(); }
    void Execute() override { Event(_name); }

    std::string _name;
};

class CustomTriggerTutorialAction : public NamedRequestTutorialAction<TutorialEvents::TutorialCustomTriggerEvent> {};
class ClosePopupTutorialAction : public NamedRequestTutorialAction<TutorialEvents::PopupCloseRequested> {};
class PlayMusicTutorialAction : public NamedRequestTutorialAction<TutorialEvents::PlayMusic> {};

class StopMusicTutorialAction : public TutorialAction {
    void ParseParameters() override {}
    void Execute() override { TutorialEvents::StopMusic(); }
};

// Window; whatever else the window is to be told.
class OpenPopupTutorialAction : public TutorialAction {
    void ParseParameters() override;
    void Execute() override { TutorialEvents::PopupOpenRequested(_popup, _extras); }

    std::string _popup;
    std::vector<std::string> _extras;
};

// Picture, as in "Witch_Happy"; name; line; custom trigger for when the window closes.
class TalkingCharacterTutorialAction : public TutorialAction {
    void ParseParameters() override;
    void Execute() override { TutorialEvents::TalkingCharacterEvent(_talkingCharacterEvent); }

    TalkingCharacterEvent _talkingCharacterEvent;
};

// True or false. A locked camera also ignores taps on the town.
class LockCameraTutorialAction : public TutorialAction {
    void ParseParameters() override { _isLocked = GetNextBool(); }
    void Execute() override { TutorialEvents::LockCamera(_isLocked); }

    bool _isLocked = false;
};

// X; y; z; custom trigger for the arrival, which is at once.
class MoveCameraTutorialAction : public TutorialAction {
    void ParseParameters() override;
    void Execute() override { TutorialEvents::CameraMove(_move); }

    CameraMoveEvent _move;
};

// Element; speed in tiles a second; custom trigger for the arrival.
class MoveCameraToVisualElementTutorialAction : public TutorialAction {
    void ParseParameters() override;
    void Execute() override;

    std::string _element;
    float _duration = 0;
    Callback<> _moveCompletedCallback;
};

} // namespace grellan
