/*
 * Reads the parameters of rows that ask other parts of the game to act. Most of the event is
 * prepared while parsing, with trigger names wrapped as callbacks, so running a row only has to
 * raise it. A camera move to an element still needs its position at run time.
 */
#include "tutorial/actions/RequestActions.h"

#include "framework/Log.h"
#include "host/scene/SceneObject.h"
#include "tutorial/elements/Find.h"

namespace grellan {

void OpenPopupTutorialAction::ParseParameters()
{
    _popup = GetNextString();
    // The full list still includes the window's name, hence the skip: "Shop; a; b" leaves "a" and
    // "b".
    _extras.assign(GetAllParameters().begin() + 1, GetAllParameters().end());
}

void TalkingCharacterTutorialAction::ParseParameters()
{
    _talkingCharacterEvent.CharacterGraphics = GetNextString();
    _talkingCharacterEvent.CharacterName = GetNextString();
    _talkingCharacterEvent.Text = GetNextString();
    _talkingCharacterEvent.ClickCallback = CustomTriggerCallback(GetNextString());
}

void MoveCameraTutorialAction::ParseParameters()
{
    _move.Position.x = GetNextFloat();
    _move.Position.y = GetNextFloat();
    _move.Position.z = GetNextFloat();
    _move.OnMoveCompletedCallback = CustomTriggerCallback(GetNextString());
}

void MoveCameraToVisualElementTutorialAction::ParseParameters()
{
    _element = GetNextString();
    _duration = GetNextFloat();
    _moveCompletedCallback = CustomTriggerCallback(GetNextString());
}

void MoveCameraToVisualElementTutorialAction::Execute()
{
    // Looked up here and not while parsing, so the move uses the element's current position.
    if (const auto element = Find::FindVisualElement(_element))
        TutorialEvents::CameraMove({element->Position(), _duration, _moveCompletedCallback});
    else
        Log::Warning("MoveCameraToVisualElementTutorialAction failed to find " + _element);
}

} // namespace grellan
