/*
 * Shows how far a character's completed jobs have come toward the next milestone. SetData picks
 * the fill and face for the mood and passes the numbers on; the bar then either jumps or glides to
 * its value, depending on whether the job window is animating.
 */
#include "ui/windows/jobs/UIJobProgress.h"

#include "game/definitions/rows/CharacterMilestonesDefinition.h"
#include "game/economy/jobs/CityCharacter.h"
#include "ui/windows/jobs/Portraits.h"
#include "ui/windows/jobs/UIWindowJob.h"

namespace grellan {

namespace {

constexpr float FillSeconds = 0.25f;
constexpr float FillDelay = 0.2f;

} // namespace

void UIJobProgress::SetData(const CityCharacter& character)
{
    const auto* milestone = character.GetNextMilestone();
    // With no next milestone the bar is hidden and the rest is skipped.
    ProgressBar->Object().SetActive(milestone);
    if (!milestone)
        return;
    const int mood = static_cast<int>(character.GetHappyNeutralSad());
    // The mood's number is part of the child's name, so mood 2 shows "Fill 2" and "Image Face 2".
    // Both must exist, or ShowOnlyChild throws.
    ShowOnlyChild(*WrapperFills, fmt::format("Fill {0}", mood));
    ShowOnlyChild(*WrapperSmiles, fmt::format("Image Face {0}", mood));
    SetProgressValues(character.JobsCompleted(), milestone->MilestoneValue);
}

void UIJobProgress::SetProgressValues(int jobsCompleted, int nextMilestone)
{
    TextProgress->SetText("{0}/{1}", jobsCompleted, nextMilestone);
    // 3 jobs of 12 give 0.25.
    const float progress = InverseLerp(0, nextMilestone, jobsCompleted);
    // An older glide would go on writing its own value over the new one.
    Tween::KillAll(ProgressBar);
    if (GetUIParent<UIWindowJob>()->Animating()) {
        ProgressBar->SetValue(progress);
        return;
    }
    BumpProgress(BumpSeconds);
    Tween::Property(ProgressBar, &Slider::GetValue, &Slider::SetValue, progress, FillSeconds).Delayed(FillDelay);
}

void UIJobProgress::BumpProgress(float duration)
{
    Tween::KillAll(ProgressBarContainer);
    Tween::PunchScale(ProgressBarContainer, {0.15f, 0.2f, 0}, duration, 5, 0.7f);
}

} // namespace grellan
