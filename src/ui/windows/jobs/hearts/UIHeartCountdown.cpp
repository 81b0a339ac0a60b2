#include "ui/windows/jobs/hearts/UIHeartCountdown.h"

#include "framework/App.h"
#include "framework/text/DurationFormat.h"
#include "game/economy/jobs/CharacterHeartJobs.h"

namespace grellan {

void UIHeartCountdown::Tick()
{
    const std::string left =
        DurationFormat(App::CharacterHeartJobs().GetRemainingJobTime()).ToMaximumFragmentsString(2);
    TextCountdown->SetText(left == DurationFormat::ZeroString ? "NOW" : left);
}

} // namespace grellan
