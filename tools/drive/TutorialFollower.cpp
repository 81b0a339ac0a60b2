/*
 * Looks for what the tutorial shows, copies it with the finger and waits for the scene to settle.
 * Follow alternates Await and Step; both ask FindCue, which prefers text to read on over arrows
 * and skips the hand copied last.
 */
#include "drive/TutorialFollower.h"

#include "drive/ShownWidgets.h"
#include "host/scene/Scene.h"
#include "host/widgets/Button.h"
#include "story/UIWindowStory.h"
#include "tutorial/elements/TutorialArrow.h"

namespace grellan {

namespace {

constexpr double Patience = 25;
constexpr double GlanceSeconds = 0.1;
// For windows to slide and the camera to arrive
constexpr double SettleSeconds = 0.8;

std::optional<Vec2> ReadOnPoint()
{
    // An open story window decides alone: when its text is out of sight there is no point, and the
    // buttons are not searched.
    if (const auto story = Scene::FindComponent<UIWindowStory>(); story && story->IsOpen())
        return ShownWidgets::PointOf(story->Text->Object());
    for (const auto& button : Scene::Root().GetComponentsInChildren<Button>()) {
        if (button->Object().Name() == "ButtonContinue" && button->IsInteractable())
            return ShownWidgets::PointOf(button->Object());
    }
    return std::nullopt;
}

} // namespace

std::optional<TutorialFollower::Cue> TutorialFollower::FindCue() const
{
    if (const auto point = ReadOnPoint())
        return Cue{*point, {}, {}};
    for (const auto& arrow : Scene::Root().GetComponentsInChildren<TutorialArrow>()) {
        if (arrow == _copied || arrow->Object().IsDoomed() || !ShownWidgets::PointOf(arrow->Object()))
            continue;
        // An arrow with a stroke is a drag and is remembered as the hand; one without is a tap on
        // its tip.
        if (const auto& stroke = arrow->ShownStroke())
            return Cue{stroke->From, stroke->To, arrow};
        return Cue{arrow->ShownTip(), {}, {}};
    }
    return std::nullopt;
}

bool TutorialFollower::Step()
{
    const auto cue = FindCue();
    if (!cue)
        return false;
    // A cue without a hand clears this, so after a tap the earlier hand may be copied again.
    _copied = cue->Hand;
    if (cue->DragTo)
        _finger.Drag(std::array{cue->At, *cue->DragTo});
    else
        _finger.Tap(cue->At);
    _driver.Wait(SettleSeconds);
    return true;
}

bool TutorialFollower::Await(double seconds)
{
    for (; seconds > 0; seconds -= GlanceSeconds) {
        if (FindCue()) {
            _driver.Wait(SettleSeconds);
            // Looks a second time after settling, so a cue that only flashed up does not count.
            if (FindCue())
                return true;
        }
        _driver.Wait(GlanceSeconds);
    }
    return false;
}

int TutorialFollower::Follow(int mostGestures)
{
    int made = 0;
    // Awaits before checking the count, so after the last gesture it still waits for the next cue.
    // With 0 gestures it waits once and returns 0.
    while (Await(Patience) && made < mostGestures && Step())
        ++made;
    return made;
}

} // namespace grellan
