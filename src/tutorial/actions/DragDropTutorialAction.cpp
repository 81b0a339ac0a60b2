#include "tutorial/actions/DragDropTutorialAction.h"

#include "framework/Log.h"
#include "framework/TutorialEvents.h"
#include "framework/scene/VisualElement.h"
#include "framework/time/DelayedCall.h"
#include "host/scene/Scene.h"
#include "tutorial/elements/Find.h"
#include "tutorial/elements/TutorialArrow.h"

namespace grellan {

namespace {

constexpr char HintTemplate[] = "Tutorial/drag";

struct DragHint {
    Tween adding;
    Ref<TutorialArrow> hand;
};

} // namespace

void DragDropTutorialAction::RemoveHint()
{
    const DragHint hint = std::exchange(PerRun<DragHint>(), {});
    hint.adding.Kill();
    if (!hint.hand)
        return;
    hint.hand->Hide();
    hint.hand->Object().Destroy();
}

void DragDropTutorialAction::ParseParameters()
{
    _elementName = GetNextString();
    _targetName = GetNextString();
    _duration = GetNextFloat();
    _delay = GetNextFloat();
    _offsetStart = GetNextOffset();
    _offsetEnd = GetNextOffset();
}

void DragDropTutorialAction::Execute()
{
    RemoveHint();
    PerRun<DragHint>().adding = DelayedCall::To({this, &DragDropTutorialAction::AddHint}, _delay);
}

void DragDropTutorialAction::AddHint()
{
    const auto original = TutorialArrow::FindTemplate(HintTemplate);
    if (!original)
        return Log::Warning("Missing prefab for: Tutorial/drag");
    const auto start = Find::FindVisualElement(_elementName);
    if (!start)
        return Log::Warning("Failed to find start, name:" + _elementName);
    auto ends = ShownEnds();
    if (ends.empty()) {
        if (const auto end = Find::FindVisualElement(_targetName))
            ends.push_back(end);
        else
            return Log::Warning("Failed to find end, name:" + _targetName);
    }
    if (!start->IsActive())
        return Log::Warning("Tutorial arrow cannot be added to " + _elementName + " because it's not active");

    if (const auto holder = Find::GetArrowUIHolder()) {
        const auto hand = PerRun<DragHint>().hand = Instantiate(original, holder);
        hand->DragThrough(*start, _offsetStart, ends, _offsetEnd, _duration);
    }
}

// A stroke that sows or reaps goes over every field of the kind, so the hand does too.
std::vector<Ref<const SceneObject>> DragDropTutorialAction::ShownEnds() const
{
    std::vector<Ref<const SceneObject>> ends;
    for (const auto& element : VisualElement::GetAll(_targetName)) {
        if (element->Object().IsActive() && !element->Object().IsDoomed())
            ends.emplace_back(&element->Object());
    }
    return ends;
}

void DragDropEndTutorialAction::Execute()
{
    DragDropTutorialAction::RemoveHint();
    TutorialEvents::TutorialCustomTriggerEvent(_customAction);
}

} // namespace grellan
