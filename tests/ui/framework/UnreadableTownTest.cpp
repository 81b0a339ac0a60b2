#include "drive/Finger.h"
#include "framework/App.h"
#include "game/save/SaveData.h"
#include "game/save/SaveFiles.h"
#include "host/core/Files.h"
#include "host/data/Json.h"
#include "host/platform/Screen.h"
#include "host/platform/StillScreen.h"
#include "host/tween/Tween.h"
#include "support/OnlineTest.h"
#include "support/WithoutFileRights.h"
#include "ui/framework/UILoading.h"

#include <filesystem>
#include <sys/stat.h>

namespace grellan {
namespace {

using namespace testing;

constexpr std::string_view Damage = "it changed after the game wrote it: its check value does not match";
constexpr std::string_view Advice = ". A save edited by hand is read once its \"Checksum\" key is deleted.";

// A town that the game saved at level 7 and quit, with one digit of its file changed, as a player found it.
class UnreadableTownTest : public GameTest {
protected:
    struct Entry {
        std::string contents;
        std::filesystem::file_time_type written;
        bool operator==(const Entry&) const = default;
    };

    std::string DataPath(std::string_view name) { return fmt::format("{}/{}", driver.Options().host.dataFolder, name); }

    // The damaged file's bytes
    std::string DamageTheSave(bool bothFiles = false)
    {
        Play("wait 1");
        App::CurrentSaveData().PlayerSave.Level = 7;
        driver.Quit();
        std::string file = Files::Read(DataPath("Save_1.dat")).value();
        const auto digit = file.find_first_of("0123456789", file.find("\"Amounts\":["));
        file.at(digit) = file.at(digit) == '7' ? '8' : '7';
        Files::Replace(DataPath("Save_1.dat"), file);
        if (bothFiles)
            Files::Replace(DataPath("Save_0.dat"), file);
        driver.KeepFailedStarts();
        return file;
    }

    // The game's files. The stand-in for the phone's notifications clears them whenever the game opens, as a phone
    // clears those it has shown.
    std::map<std::string, Entry> Folder()
    {
        std::map<std::string, Entry> files;
        for (const auto& entry : std::filesystem::directory_iterator(driver.Options().host.dataFolder)) {
            if (entry.path().filename() != "notifications.json")
                files[entry.path().filename()] = {Files::Read(entry.path()).value_or("?"), entry.last_write_time()};
        }
        return files;
    }

    std::vector<std::string> Shown(const std::string& what)
    {
        std::vector<std::string> shown;
        const Value screen = Play("screen");
        for (const Value& item : screen[what].Items())
            shown.push_back(what == "texts" ? item.AsText() : item["name"].AsText());
        return shown;
    }

    // What the failure screen says, once each start has logged its failure.
    std::vector<std::string> FailureScreen()
    {
        const auto texts = Shown("texts");
        EXPECT_THAT(texts, Each(Not(HasSubstr(driver.Options().host.dataFolder))));
        EXPECT_THAT(Shown("buttons"), IsSupersetOf({"NewTown", "Quit"}));
        EXPECT_THAT(driver.StartUpError(), Optional(HasSubstr("No save file can be read")));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No save file can be read")));
        return texts;
    }
};

TEST_F(UnreadableTownTest, ANewTownSetsTheOldFilesAsideWhereNoSaveOfItGoes)
{
    const struct {
        std::string name;
        bool bothFiles;
        // Set aside by an earlier start that went back to an older copy
        std::optional<std::string> earlier;
        std::vector<std::string> said, spares;
    } cases[] = {
        {"one file",
         false,
         {},
         {fmt::format("No save file can be read:\nSave_1.dat ({}){}", Damage, Advice)},
         {"Save_1.dat.unreadable"}},
        {"both files, beside one set aside before",
         true,
         "older",
         {fmt::format("No save file can be read:\nSave_1.dat ({0})\nSave_0.dat ({0}){1}", Damage, Advice)},
         {"Save_0.dat.unreadable", "Save_1.dat.unreadable2"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(driver.Options().host.dataFolder);
        std::filesystem::create_directory(driver.Options().host.dataFolder);
        const std::string damaged = DamageTheSave(row.bothFiles);
        if (row.earlier)
            Files::Replace(DataPath("Save_1.dat.unreadable"), *row.earlier);
        EXPECT_THAT(FailureScreen(), IsSupersetOf(row.said));

        Play("tap NewTown");
        ASSERT_TRUE(driver.IsRunning());
        EXPECT_EQ(driver.StartUpError(), std::nullopt);
        EXPECT_TRUE(App::IsLoadingCompleted());
        EXPECT_EQ(App::CurrentSaveData().PlayerSave.Level, 1);
        EXPECT_THAT(TakeWarnings(), IsSupersetOf({HasSubstr("kept as " + DataPath(row.spares.back()))}));
        const auto kept = Folder();
        for (const std::string& spare : row.spares)
            EXPECT_EQ(kept.at(spare).contents, damaged) << spare;
        if (row.earlier) {
            EXPECT_EQ(kept.at("Save_1.dat.unreadable").contents, *row.earlier);
        }
        EXPECT_FALSE(kept.contains("Save_0.dat") || kept.contains("Save_1.dat"));

        // Two saves fill both file names, and what was set aside stays as it was.
        Play("away 1 \n away 1");
        const auto after = Folder();
        for (const char* name : {"Save_0.dat", "Save_1.dat"}) {
            const std::string& written = after.at(name).contents;
            EXPECT_TRUE(SaveFiles::CheckSeal(written, ParseJson(written), ClassOf<SaveData>())) << name;
            EXPECT_EQ(ParseJson(written)["PlayerSave"]["Level"], Value(1)) << name;
        }
        for (const auto& [name, entry] : kept) {
            if (name.find(".unreadable") != std::string::npos) {
                EXPECT_EQ(after.at(name), entry) << name;
            }
        }
        driver.Quit();
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(UnreadableTownTest, QuittingTouchesNothingAndTheNextStartSaysTheSame)
{
    DamageTheSave();
    const auto before = Folder();
    const auto said = FailureScreen();
    EXPECT_THAT(said, Contains(HasSubstr("Your town stays in its file, untouched.")));

    for (int start = 0; start < 2; ++start) {
        if (start > 0) {
            EXPECT_EQ(FailureScreen(), said);
        }
        Play("wait 2 \n tap Quit");
        EXPECT_FALSE(driver.IsRunning());
        EXPECT_EQ(Folder(), before);
    }
}

TEST_F(UnreadableTownTest, ASetAsideThatTheDiskRefusesSaysWhyAndStaysOnTheScreen)
{
    DamageTheSave();
    const auto before = Folder();
    FailureScreen();
    chmod(driver.Options().host.dataFolder.c_str(), 0500);
    {
        const WithoutFileRights asAPlayer;
        Play("tap NewTown \n wait 1");
    }
    chmod(driver.Options().host.dataFolder.c_str(), 0700);
    EXPECT_TRUE(driver.StartUpError());
    EXPECT_THAT(Shown("texts"), Contains("Cannot set Save_1.dat aside: Permission denied"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Permission denied")));
    EXPECT_EQ(Folder(), before);
}

// The screen holds still: it is drawn when it shows, and while a finger or a motion changes it and a moment after, each
// time ending with a complete picture; otherwise not at all.
TEST_F(UnreadableTownTest, TheScreenIsDrawnOnlyWhenItChanges)
{
    using enum StillScreen::Drawing;
    DamageTheSave();
    FailureScreen();
    StillScreen still;
    auto now = std::chrono::steady_clock::now();
    std::vector<StillScreen::Drawing> drawn;
    const auto frames = [&](double seconds) {
        for (int i = 0; i < RoundToInt(seconds * 30); ++i) {
            driver.Frames();
            drawn.push_back(still.Next(now += std::chrono::milliseconds(33)));
        }
    };
    // How each kind of drawing follows the last, and how many frames the first kind lasted
    const auto runs = [&] {
        auto seen = std::exchange(drawn, {});
        const auto first = std::ranges::find_if(seen, [&](auto kind) { return kind != seen.front(); }) - seen.begin();
        const auto [end, _] = std::ranges::unique(seen);
        seen.erase(end, seen.end());
        return std::pair(seen, first);
    };

    frames(3);
    EXPECT_EQ(runs().first, (std::vector{Complete, None}));

    Finger finger(driver);
    finger.Press(Vec2(Screen::Size()) * Vec2(0.5f, 0.95f));
    frames(0.5);
    finger.Release();
    frames(3);
    const auto [afterTouch, lively] = runs();
    EXPECT_EQ(afterTouch, (std::vector{Live, Complete, None}));
    EXPECT_GE(lively, 40);

    Tween::Fade(Scene::FindComponent<UILoading>()->Group, 0.9f, 1);
    frames(4);
    EXPECT_EQ(runs().first, (std::vector{Live, Complete, None}));

    // A window that loses its pixels has them back at once.
    still.Spoil();
    frames(1);
    EXPECT_EQ(runs().first, (std::vector{Complete, None}));
}

using UnreadableTownOnline = OnlineTest;

// Only a save that cannot be read is set aside: a start that the server stops leaves a good one where it is.
TEST_F(UnreadableTownOnline, AnotherFailureOffersNoNewTown)
{
    Play("wait 1");
    driver.Quit();
    server.On("/login", {Reply{.status = 403}});
    driver.KeepFailedStarts();
    const Value screen = Play("screen");
    EXPECT_THAT(driver.StartUpError(), Optional(Eq("Login failed!")));
    EXPECT_THAT(screen["texts"].Items(), Contains(Value("Login failed!")));
    for (const Value& button : screen["buttons"].Items())
        EXPECT_THAT(button["name"].AsText(), Not(AnyOf("NewTown", "Quit")));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Login failed!")));
}

} // namespace
} // namespace grellan
