/*
 * Carries out tutorial rows that act on a named element: show or hide it, pulse its scale, make a
 * minion speak or play the starting animation. Elements are looked up at each run, and a missing
 * one ends the action without an exception.
 */
#include "tutorial/actions/ElementActions.h"

#include "framework/Log.h"
#include "framework/scene/VisualElement.h"
#include "framework/tweens/KillTweensOnDestroy.h"
#include "host/animation/Animator.h"
#include "tutorial/elements/Find.h"
#include "world/minions/MinionChat.h"

namespace grellan {

void SwitchElementTutorialAction::Execute()
{
    if (const auto element = Find::FindVisualElement(_element))
        element->SetActive(Shows());
    else
        Log::Warning("Visual element " + _element + ", not found");
}

void HighlightElementTutorialAction::ParseParameters()
{
    _element = GetNextString();
    _scaleCoef = GetNextFloat();
    _duration = GetNextFloat();
    _loopCount = GetNextInt();
    _ease = GetNextEnum<Ease>();
}

void HighlightElementTutorialAction::Execute()
{
    const auto element = VisualElement::Get(_element);
    if (!element) {
        Log::Warning("HighlightElementTutorialAction failed to find object: " + _element);
        return;
    }
    SceneObject& object = element->Object();
    // Must come before the scale is read, as the target is a multiple of it: with factor 1.2, a
    // scale of 1 leads to 1.2, but one caught at 1.1 would lead to 1.32.
    Tween::CompleteAll(object);
    // With Yoyo, two loops go out and back, while three end at the scaled size.
    Tween::Scale(object, object.LocalScale() * _scaleCoef, _duration).Looped(_loopCount, Loop::Yoyo).WithEase(_ease);
    if (!object.GetComponent<KillTweensOnDestroy>())
        object.AddComponent<KillTweensOnDestroy>();
}

void SmallTalkTutorialAction::ParseParameters()
{
    _character = GetNextString();
    _text = GetNextString();
}

void SmallTalkTutorialAction::Execute()
{
    const auto element = VisualElement::Get(_character);
    // A missing element or chat is passed over without a log entry.
    if (const auto chat = element ? element->Object().GetComponentInChildren<MinionChat>() : nullptr)
        chat->ShowChat(_text);
}

void RunStartingAnimationTutorialAction::Execute()
{
    const auto element = Find::FindVisualElement("StartingAnimation");
    if (const auto animator = element ? element->GetComponent<Animator>() : nullptr)
        animator->Play("StartAnimation");
}

} // namespace grellan
