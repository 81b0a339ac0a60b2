/*
 * Points an arrow at a named element after a delay and takes it away when its cause is gone.
 * Execute finds the target and subscribes to the events that end the arrow, PlaceArrow creates it,
 * and RemoveArrow undoes both. A separate action hides an arrow by the name it was given here.
 */
#include "tutorial/actions/ShowArrowTutorialAction.h"

#include "framework/Log.h"
#include "framework/TutorialEvents.h"
#include "framework/scene/VisualElement.h"
#include "framework/time/DelayedCall.h"
#include "host/scene/Scene.h"
#include "host/widgets/Button.h"
#include "tutorial/elements/Find.h"
#include "tutorial/elements/TutorialArrow.h"

namespace grellan {

namespace {

constexpr char DefaultTemplate[] = "Tutorial/Image_ArrowTutorial";
constexpr char ArrowSuffix[] = "_Arrow";

} // namespace

void ShowArrowTutorialAction::ParseParameters()
{
    _targetName = GetNextString();
    _delay = GetNextFloat();
    _offset = GetNextOffset();
    _type = GetNextEnum<Type>();
    _templateLink = GetNextString();
    _rotation = GetNextFloat();
}

void ShowArrowTutorialAction::Execute()
{
    // A row can run again, so the earlier arrow, pending call and listeners go first; otherwise
    // they would pile up.
    RemoveArrow();
    _targetTransform = Find::FindVisualElement(_targetName);
    if (!_targetTransform) {
        Log::Warning("ShowArrowTutorialAction is missing VisualElement target:" + _targetName);
        return;
    }
    const Callback<> remove{this, &ShowArrowTutorialAction::RemoveArrow};
    _button = _targetTransform->GetComponent<Button>();
    // A permanent arrow ignores taps on its target; the other types go with the first one.
    if (_button && _type != Type::PermanentArrow)
        _button->OnClick.Add(remove);
    // A weak arrow also goes as soon as any window starts to open or close.
    if (_type == Type::WeakArrow) {
        for (auto* windowEvent : {&TutorialEvents::PopupOpenStart, &TutorialEvents::PopupCloseStart})
            windowEvent->Add(this, &ShowArrowTutorialAction::RemoveArrow);
    }
    // The listeners are already in place, so a tap during the delay cancels the arrow before it
    // appears.
    _placing = DelayedCall::To({this, &ShowArrowTutorialAction::PlaceArrow}, _delay);
}

void ShowArrowTutorialAction::PlaceArrow()
{
    // Checked again because the target may have gone during the delay.
    if (!_targetTransform) {
        Log::Warning("Missing _targetTransform for ShowArrowTutorialAction: " + GetLogString());
        return;
    }
    // A RectTransform marks a canvas element. The arrow then becomes its child, with the offset as
    // local position; for a target in the world it goes into the shared holder and is given the
    // target's position.
    const bool targetingCanvas = bool(_targetTransform->GetComponent<RectTransform>());
    const auto parent = targetingCanvas ? _targetTransform : Find::GetArrowUIHolder();
    if (!parent) {
        Log::Warning("Missing parent for ShowArrowTutorialAction: " + GetLogString());
        return;
    }
    const auto original = TutorialArrow::FindTemplate(_templateLink == "DEFAULT" ? DefaultTemplate : _templateLink);
    if (!original) {
        Log::Warning("Tutorial arrow cannot be added to:" + _targetName + ", object not found");
        return;
    }

    _arrow = Instantiate(original, parent);
    SceneObject& object = _arrow->Object();
    if (targetingCanvas)
        object.SetLocalPosition({_offset, 0});
    else
        _arrow->Set3DTarget(_targetTransform->Position(), _offset);
    object.SetLocalEulerAngles({0, 0, _rotation});
    // HideArrowTutorialAction looks for this very name, so both must use the same suffix: "Shop"
    // becomes "Shop_Arrow".
    object.SetName(_targetName + ArrowSuffix);
    VisualElement::AttachMeHere(object, object.Name());
    _arrow->Click();
}

void ShowArrowTutorialAction::RemoveArrow()
{
    // An arrow that came after its cause had gone would stay for good.
    _placing.Kill();
    // Runs for every type, including those that did not add these listeners.
    if (_button)
        _button->OnClick.Remove(this, &ShowArrowTutorialAction::RemoveArrow);
    for (auto* windowEvent : {&TutorialEvents::PopupOpenStart, &TutorialEvents::PopupCloseStart})
        windowEvent->Remove(this, &ShowArrowTutorialAction::RemoveArrow);
    if (_arrow)
        _arrow->Object().Destroy();
}

void HideArrowTutorialAction::Execute()
{
    if (const auto arrow = Find::FindVisualElement(_buttonName + ArrowSuffix))
        arrow->Destroy();
    else
        Log::Warning("HideArrowTutorialArrow failed to find arrow for button: " + _buttonName);
}

} // namespace grellan
