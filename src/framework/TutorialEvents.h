#pragma once

#include "host/core/Event.h"
#include "host/core/Math.h"

#include <string>

namespace grellan {

struct CameraMoveEvent {
    Vec3 Position{0};
    // The camera takes it as its speed.
    float Duration = 0;
    Callback<> OnMoveCompletedCallback;
};

struct TalkingCharacterEvent {
    std::string CharacterGraphics;
    std::string CharacterName;
    std::string Text;
    Callback<> ClickCallback;
};

struct VisualElementCreatedEvent {
    std::string Name;
};

struct VisualElementRenamedEvent {
    std::string OldName;
    std::string NewName;
};

struct TutorialActionTriggeredEvent {
    std::string ActionId;
    std::string TriggerType;
    std::string Group;
};

// Where the tutorial and the game meet. Its triggers hear this hub and its actions raise it.
class TutorialEvents {
    using String = const std::string&;

public:
    // The course of the tutorial
    static inline HubEvent<> NewGameStartEvent;
    static inline HubEvent<> GameStartEvent;
    static inline HubEvent<String /*name*/> TutorialCustomTriggerEvent;
    static inline HubEvent<const grellan::TutorialActionTriggeredEvent&> TutorialActionTriggeredEvent;

    // What the tutorial asks of the game
    static inline HubEvent<> StopMusic;
    static inline HubEvent<String /*track*/> PlayMusic;
    static inline HubEvent<const CameraMoveEvent&> CameraMove;
    static inline HubEvent<bool /*locked*/> LockCamera;
    static inline HubEvent<String /*name*/, const std::vector<std::string>& /*parameters*/> PopupOpenRequested;
    static inline HubEvent<String /*name*/> PopupCloseRequested;
    static inline HubEvent<const grellan::TalkingCharacterEvent&> TalkingCharacterEvent;

    // What the game tells the tutorial
    static inline HubEvent<String /*windowName*/> PopupOpenStart;
    static inline HubEvent<String /*windowName*/> PopupOpenComplete;
    static inline HubEvent<String /*windowName*/> PopupCloseStart;
    static inline HubEvent<String /*windowName*/> PopupCloseComplete;
    static inline HubEvent<String /*buttonName*/> ButtonClicked;
    static inline HubEvent<int /*level*/> PlayerLevelUp;
    static inline HubEvent<String /*characterId*/, int /*jobsCompleted*/> JobCompleted;
    static inline HubEvent<const grellan::VisualElementCreatedEvent&> VisualElementCreatedEvent;
    static inline HubEvent<const grellan::VisualElementRenamedEvent&> VisualElementRenamedEvent;
};

} // namespace grellan
