#include "host/platform/StoredSettings.h"
#include "host/core/Files.h"
#include "support/HostTest.h"
#include "support/WithoutFileRights.h"

#include <filesystem>
#include <sys/stat.h>

namespace grellan {
namespace {

using namespace testing;
using StoredSettingsTest = HostTest;

// A file that cannot be read is not called malformed: the warning says why it could not be read. Either way it is kept
// beside, and the game goes on from the defaults.
TEST_F(StoredSettingsTest, SayWhyAFileCouldNotBeReadAndKeepItAside)
{
    const std::string path = dataFolder.Path() + "/settings.json";
    const struct {
        std::string name;
        std::function<void()> arrange;
        std::string warning;
    } cases[] = {
        {"no rights to it",
         [&] {
             Files::Replace(path, R"({"Volume":3})");
             chmod(path.c_str(), 0);
         },
         "The stored settings could not be read: Permission denied"},
        {"a folder in its place", [&] { std::filesystem::create_directory(path); },
         "The stored settings could not be read: it is no plain file"},
        {"malformed", [&] { Files::Replace(path, R"({"Volume":)"); },
         "The stored settings are unreadable: malformed JSON at byte 11"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        row.arrange();
        Restart();
        {
            const WithoutFileRights asAPlayer;
            EXPECT_EQ(StoredSettings::GetInt("Volume", 7), 7);
        }
        EXPECT_THAT(TakeWarnings(), ElementsAre(row.warning));
        EXPECT_TRUE(Files::Exists(path + ".unreadable"));
        std::filesystem::remove_all(path + ".unreadable");
    }
}

} // namespace
} // namespace grellan
