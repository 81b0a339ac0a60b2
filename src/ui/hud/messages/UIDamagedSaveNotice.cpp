/*
 * Once loading completes, asks the save whether it had to go back to an earlier one, and if so
 * words the notice and opens the window. Otherwise the window is left alone.
 */
#include "ui/hud/messages/UIDamagedSaveNotice.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/save/VostrelGameSave.h"
#include "host/core/Clock.h"

#include <array>

namespace grellan {

// Both times must be in the same time zone, as their dates are compared; the caller converts the
// saved one.
std::string UIDamagedSaveNotice::WhenSaved(DateTime saved, DateTime now)
{
    static constexpr std::array<std::string_view, 12> Months = {"January",   "February", "March",    "April",
                                                                "May",       "June",     "July",     "August",
                                                                "September", "October",  "November", "December"};
    const std::string time = fmt::format("{:02}:{:02}", saved.Hour(), saved.Minute());
    // Counts calendar days, not spans of 24 hours: a save at 23:50 read at 00:10 is from
    // yesterday.
    const auto days = (now.Date() - saved.Date()).Ticks / TimeSpan::TicksPerDay;
    if (days == 0)
        return "today at " + time;
    if (days == 1)
        return "yesterday at " + time;
    // A date in the current year goes without its year. A save dated after today gives a negative
    // count and is written out as a date too.
    const std::string year = saved.Year() == now.Year() ? "" : fmt::format(" {}", saved.Year());
    // Months count from 1 and the array from 0, so March, 3, is at index 2.
    return fmt::format("on {} {}{} at {}", saved.Day(), Months.at(saved.Month() - 1), year, time);
}

void UIDamagedSaveNotice::OnCreated()
{
    Base::OnCreated();
    GameEvents::LoadingCompleted.Add(this, &Self::LoadingCompleted);
}

void UIDamagedSaveNotice::LoadingCompleted()
{
    const auto wentBackTo = App::GameSave().WentBackTo();
    if (!wentBackTo)
        return;
    // A file written by hand may not say when.
    const std::string when =
        wentBackTo->Ticks() > 0 ? ", " + WhenSaved(wentBackTo->ToLocalTime(), Clock::Now()) : std::string();
    const std::string_view what = App::GameSave().NewestSaveWasMissing() ? "is missing" : "was damaged";
    Text->SetText("Your last save {}. Your town is as it was at the save before{}.", what, when);
    Open();
}

} // namespace grellan
