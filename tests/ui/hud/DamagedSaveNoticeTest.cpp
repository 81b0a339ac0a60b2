/*
 * Checks how the time of a save is worded relative to a fixed present, from today back to the
 * previous year.
 */
#include "support/HostTest.h"
#include "ui/hud/messages/UIDamagedSaveNotice.h"

namespace grellan {
namespace {

TEST(DamagedSaveNoticeTest, TheTimeOfTheSaveReadsAtAGlance)
{
    const DateTime now(2026, 3, 1, 9, 15);
    // The calendar day decides, not the hours passed: 23:59 on 28 February is under ten hours
    // before now, yet reads as yesterday. The year appears once it differs.
    const std::pair<DateTime, std::string> cases[] = {
        {DateTime(2026, 3, 1, 8, 5), "today at 08:05"},
        {DateTime(2026, 2, 28, 23, 59), "yesterday at 23:59"},
        {DateTime(2026, 2, 27, 18, 0), "on 27 February at 18:00"},
        {DateTime(2025, 12, 31, 7, 30), "on 31 December 2025 at 07:30"},
    };
    for (const auto& [saved, text] : cases)
        EXPECT_EQ(UIDamagedSaveNotice::WhenSaved(saved, now), text);
}

} // namespace
} // namespace grellan
