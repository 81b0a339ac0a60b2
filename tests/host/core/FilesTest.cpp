#include "host/core/Files.h"
#include "support/FileSizeLimit.h"
#include "support/HostTest.h"
#include "support/WithoutFileRights.h"

#include <filesystem>
#include <sys/stat.h>

namespace grellan {

using namespace testing;

class FilesTest : public HostTest {
protected:
    std::string PathOf(const std::string& name) const { return dataFolder.Path() + "/" + name; }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path()))
            names.push_back(std::filesystem::relative(entry.path(), dataFolder.Path()));
        std::ranges::sort(names);
        return names;
    }
};

// The host lets a write past the size limit fail, so that it does not end the process.
TEST_F(FilesTest, ARefusedWriteSaysWhyAndLeavesTheOldFile)
{
    struct Case {
        std::string path;
        std::function<void()> write;
        Files::Refusal why;
        std::string reason;
    };
    const std::string large(1000, 'x');
    const std::vector<Case> cases = {
        {"Save_0.dat",
         [&] {
             const FileSizeLimit limit(100);
             Files::Replace(PathOf("Save_0.dat"), large);
         },
         Files::Refusal::NoRoom, "File too large"},
        {"Plain/Save_0.dat", [&] { Files::Replace(PathOf("Plain/Save_0.dat"), large); }, Files::Refusal::FolderGone,
         "Not a directory"},
        {"Folder", [&] { Files::Replace(PathOf("Folder"), large); }, Files::Refusal::NameTaken, "Is a directory"},
    };
    Files::Replace(PathOf("Save_0.dat"), "old");
    Files::Replace(PathOf("Plain"), "old");
    std::filesystem::create_directory(PathOf("Folder"));
    const auto before = Names();
    for (const Case& write : cases) {
        try {
            write.write();
            ADD_FAILURE() << write.path << " was written";
        } catch (const Files::WriteError& error) {
            EXPECT_EQ(error.Why(), write.why) << write.path;
            EXPECT_THAT(error.what(), AllOf(HasSubstr(PathOf(write.path)), HasSubstr(write.reason)));
        }
    }
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(Files::Read(PathOf("Save_0.dat")), "old");
}

// A draft that a kill left, or a folder under the name that drafts once had, must not stop the next write.
TEST_F(FilesTest, NothingLeftBehindBlocksAWriteAndDraftsAreClearedAtTheStart)
{
    std::filesystem::create_directory(PathOf("Save_0.dat.new"));
    for (const char* name : {"Save_0.dat.draft-a1B2c3", "settings.json.new", "Save_1.dat.unreadable"})
        Files::Replace(PathOf(name), "left");

    Files::Replace(PathOf("Save_0.dat"), "new");
    EXPECT_EQ(Files::Read(PathOf("Save_0.dat")), "new");

    Restart();
    EXPECT_THAT(Names(), ElementsAre("Save_0.dat", "Save_0.dat.new", "Save_1.dat.unreadable"));
}

TEST_F(FilesTest, OnlyPlainFilesAreReadAndNothingWaits)
{
    Files::Replace(PathOf("Save_0.dat"), "saved");
    ASSERT_EQ(mkfifo(PathOf("Save_1.dat").c_str(), 0600), 0);
    std::filesystem::create_directory(PathOf("settings.json"));

    EXPECT_EQ(Files::Read(PathOf("Save_0.dat")), "saved");
    for (const char* name : {"Save_1.dat", "settings.json", "missing"})
        EXPECT_EQ(Files::Read(PathOf(name)), std::nullopt) << name;
}

// Refused by the system itself, and not by a check of the mode, which root would pass.
TEST_F(FilesTest, AFileThatCannotBeReadIsToldWithTheSystemsReason)
{
    Files::Replace(PathOf("locked"), "saved");
    chmod(PathOf("locked").c_str(), 0);
    Files::Replace(PathOf("large"), std::string(101, 'x'));
    ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
    const WithoutFileRights asAPlayer;
    const std::pair<const char*, std::string> cases[] = {
        {"locked", "Permission denied"},
        {"missing", "No such file or directory"},
        {"pipe", "it is no plain file"},
        {"large", "it holds more than 100 bytes"},
    };
    for (const auto& [name, reason] : cases)
        EXPECT_THAT([&] { Files::ReadWhole(PathOf(name), 100); },
                    FailsWith("Cannot read " + PathOf(name) + ": " + reason));
    EXPECT_EQ(Files::ReadWhole(PathOf("large"), 101), std::string(101, 'x'));
}

} // namespace grellan
