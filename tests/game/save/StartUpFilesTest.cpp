/*
 * Puts named pipes where a save and the settings belong, then checks that start-up warns of both
 * and takes the town from the other save.
 */
#include "game/save/SaveData.h"
#include "host/core/Files.h"
#include "host/data/Json.h"
#include "host/platform/Device.h"
#include "support/RulesTest.h"

#include <sys/stat.h>

namespace grellan {

using namespace testing;

using StartUpFilesTest = RulesTest;

// Opening a pipe that nobody writes to would hold start-up for ever.
TEST_F(StartUpFilesTest, APipeInPlaceOfASaveOrTheSettingsIsDamagedAndNeverWaitedFor)
{
    Restart();
    SaveData good;
    good.UtcTick = 1;
    good.ResourcesData = {.Keys = {"Coin"}, .Amounts = {100}};
    Files::Replace(Device::DataPath("Save_0.dat"), ToJson(good));
    // mkfifo fails when something already stands at the path, so these names must still be free
    // here.
    for (const char* name : {"Save_1.dat", "settings.json"})
        ASSERT_EQ(mkfifo(Device::DataPath(name).c_str(), 0600), 0) << name;

    StartRules();
    // The 100 coins exist only in Save_0.dat, so holding them proves which copy was read.
    EXPECT_EQ(Held("Coin"), 100);
    EXPECT_THAT(TakeWarnings(), AllOf(Contains(HasSubstr("settings")), Contains(HasSubstr("Save_1.dat"))));
}

} // namespace grellan
