/*
 * Rewrites the heart job's remaining time on every tick, with at most two time fragments, or NOW
 * at zero.
 */
#include "ui/windows/jobs/hearts/UIHeartCountdown.h"

#include "framework/App.h"
#include "framework/text/DurationFormat.h"
#include "game/economy/jobs/CharacterHeartJobs.h"

namespace grellan {

void UIHeartCountdown::Tick()
{
    DurationFormat left(App::CharacterHeartJobs().GetRemainingJobTime());
    left.ZeroString = "NOW";
    TextCountdown->SetText(left.ToMaximumFragmentsString(2));
}

} // namespace grellan
