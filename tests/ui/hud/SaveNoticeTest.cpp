/*
 * Makes a save fail by limiting the file size, then lets the next one succeed. The notice, the
 * number of the current save and the content of its file are compared before and after.
 */
#include "game/save/SaveFiles.h"
#include "host/core/Files.h"
#include "host/platform/StoredSettings.h"
#include "support/FileSizeLimit.h"
#include "ui/hud/HudTest.h"

namespace grellan {

namespace {

using namespace testing;

using SaveNoticeTest = HudTest;

// Every pause saves, as when the player leaves the game. A save is some 5 kB, more than the limit lets through.
TEST_F(SaveNoticeTest, AFailedSaveIsToldUntilOneSucceedsAndThePreviousStateStaysCurrent)
{
    constexpr std::string_view Notice = "Your progress could not be saved: the disk is full.";
    Play("away 1");
    const int current = StoredSettings::GetInt("cs");
    const auto saved = Files::Read(SaveFiles::PathOf(current));
    const int coins = Held("Coin");
    Give("Coin", 5);
    {
        // The limit lasts only for this block, so the save further down can succeed.
        const FileSizeLimit limit(2000);
        Play("away 1");
    }
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("not saved"), HasSubstr("Save_"), HasSubstr("File too large"))));
    Play(fmt::format("wait 1\nexpect screen.texts has {}", Notice));
    // The stored number may move on only after a complete save; otherwise a restart would load the
    // broken one.
    EXPECT_EQ(StoredSettings::GetInt("cs"), current);
    EXPECT_EQ(Files::Read(SaveFiles::PathOf(current)), saved);

    Play(fmt::format("away 1\nwait 1\nexpect screen.texts lacks {}", Notice));
    EXPECT_NE(StoredSettings::GetInt("cs"), current);
    Play("restart 0");
    // The coins given before the failed save survive, since the later save included them.
    EXPECT_EQ(Held("Coin"), coins + 5);
}

} // namespace

} // namespace grellan
