/*
 * Shows and removes the dragging hand hint. Execute clears the previous hint and starts a delay,
 * after which AddHint finds both elements and creates the hand. The pending call and the hand sit
 * in one shared record, so a different action can remove either.
 */
#include "tutorial/actions/DragDropTutorialAction.h"

#include "framework/Log.h"
#include "framework/TutorialEvents.h"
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
    // Empties the shared record first and works on the copy, so no stale hand or call remains in
    // it.
    const DragHint hint = std::exchange(PerRun<DragHint>(), {});
    hint.adding.Kill();
    // There is no hand if the delay was still running or AddHint gave up.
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
    // Without this, the new pending call would overwrite the old one in the record, which could
    // then no longer be cancelled.
    RemoveHint();
    PerRun<DragHint>().adding = DelayedCall::To({this, &DragDropTutorialAction::AddHint}, _delay);
}

void DragDropTutorialAction::AddHint()
{
    const auto original = TutorialArrow::FindTemplate(HintTemplate);
    if (!original)
        return Log::Warning("Missing prefab for: Tutorial/drag");
    // Elements are looked up after the delay, so they may appear while it runs.
    const auto start = Find::FindVisualElement(_elementName);
    if (!start)
        return Log::Warning("Failed to find start, name:" + _elementName);
    const auto end = Find::FindVisualElement(_targetName);
    if (!end)
        return Log::Warning("Failed to find end, name:" + _targetName);
    if (!start->IsActive())
        return Log::Warning("Tutorial arrow cannot be added to " + _elementName + " because it's not active");

    if (const auto holder = Find::GetArrowUIHolder()) {
        const auto hand = PerRun<DragHint>().hand = Instantiate(original, holder);
        hand->DragFromTo(*start, _offsetStart, *end, _offsetEnd, _duration);
    }
}

void DragDropEndTutorialAction::Execute()
{
    // Goes before the trigger: a row that answers it with a new hint would otherwise lose that
    // hint.
    DragDropTutorialAction::RemoveHint();
    TutorialEvents::TutorialCustomTriggerEvent(_customAction);
}

} // namespace grellan
