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
#include "support/Sight.h"
#include "support/WithoutFileRights.h"
#include "ui/framework/UILoading.h"

#include <filesystem>
#include <sys/stat.h>

namespace grellan {
namespace {

using namespace testing;

constexpr std::string_view Damage = "it changed after the game wrote it: its check value does not match";
constexpr std::string_view Advice = "A save edited by hand is read once its \"Checksum\" key is deleted.";

struct Entry {
    std::string contents;
    std::filesystem::file_time_type written;
    bool operator==(const Entry&) const = default;
};

// The game's files. The stand-in for the phone's notifications clears them whenever the game opens, as a phone
// clears those it has shown.
std::map<std::string, Entry> FolderOf(const std::string& folder)
{
    std::map<std::string, Entry> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != "notifications.json")
            files[entry.path().filename()] = {Files::Read(entry.path()).value_or("?"), entry.last_write_time()};
    }
    return files;
}

// The card of a failed start stands whole on the screen, its buttons too, and clear of the title and the sweets.
void ExpectTheCardWhole()
{
    const auto& loading = *Scene::FindComponent<UILoading>();
    std::vector<Sighting> card, others;
    for (const Sighting& seen : Widgets::InPaintOrder()) {
        if (seen.Graphic->Object().IsWithin(*loading.Failure))
            card.push_back(seen);
        else if (seen.Graphic->Object().IsWithin(*loading.Failure->Parent()))
            others.push_back(seen);
    }
    ASSERT_FALSE(others.empty());
    for (const Sighting& seen : card) {
        EXPECT_FALSE(Sight::IsCut(seen)) << seen.Graphic->Object().Path();
        for (const Sighting& other : others)
            EXPECT_FALSE(Sight::Meet(seen, other))
                << seen.Graphic->Object().Path() << " meets " << other.Graphic->Object().Path();
    }
}

// The texts or the names of the buttons that the driver's "screen" reports
std::vector<std::string> Listed(const Value& screen, const std::string& what)
{
    std::vector<std::string> shown;
    for (const Value& item : screen[what].Items())
        shown.push_back(what == "texts" ? item.AsText() : item["name"].AsText());
    return shown;
}

// A town that the game saved at level 7 and quit, with one digit of its file changed, as a player found it.
class UnreadableTownTest : public GameTest {
protected:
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

    std::map<std::string, Entry> Folder() { return FolderOf(driver.Options().host.dataFolder); }
    std::vector<std::string> Shown(const std::string& what) { return Listed(Play("screen"), what); }

    // What the failure screen says, once each start has logged its failure.
    std::vector<std::string> FailureScreen()
    {
        const auto texts = Shown("texts");
        EXPECT_THAT(texts, Each(Not(HasSubstr(driver.Options().host.dataFolder))));
        EXPECT_THAT(Shown("buttons"), IsSupersetOf({"NewTown", "TryAgain", "Quit"}));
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
         {"No save file can be read:", fmt::format("\u2022 Save_1.dat ({})", Damage),
          fmt::format("{}\nYour town stays in its file, untouched. A new town sets the file aside under a name of its "
                      "own; nothing is deleted.",
                      Advice)},
         {"Save_1.dat.unreadable"}},
        {"both files, beside one set aside before",
         true,
         "older",
         {fmt::format("\u2022 Save_1.dat ({0})\n\u2022 Save_0.dat ({0})", Damage),
          fmt::format("{}\nYour town stays in its two files, untouched. A new town sets both files aside under names "
                      "of their own; nothing is deleted.",
                      Advice)},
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

// The reasons stay, the refusal comes under them, and the hint says what still holds and what the player can do.
TEST_F(UnreadableTownTest, ASetAsideThatTheDiskRefusesSaysWhyAndStaysOnTheScreen)
{
    const struct {
        bool bothFiles;
        std::string refused, hint;
    } cases[] = {
        {false, "Cannot set Save_1.dat aside: Permission denied",
         "Nothing was moved: your town stays in its file, untouched. Quit, then free the game's folder so that it can "
         "be "
         "written, or copy the file elsewhere."},
        {true, "Cannot set Save_0.dat aside: Permission denied",
         "Nothing was moved: your town stays in its two files, untouched. Quit, then free the game's folder so that it "
         "can be written, or copy both files elsewhere."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.bothFiles ? "both files" : "one file");
        std::filesystem::remove_all(driver.Options().host.dataFolder);
        std::filesystem::create_directory(driver.Options().host.dataFolder);
        DamageTheSave(row.bothFiles);
        const auto before = Folder();
        const auto said = FailureScreen();
        const auto reasons =
            std::ranges::find_if(said, [](const std::string& text) { return text.starts_with("\u2022"); });
        ASSERT_NE(reasons, said.end());
        chmod(driver.Options().host.dataFolder.c_str(), 0500);
        {
            const WithoutFileRights asAPlayer;
            Play("tap NewTown \n wait 1");
        }
        chmod(driver.Options().host.dataFolder.c_str(), 0700);
        EXPECT_TRUE(driver.StartUpError());
        const auto texts = Shown("texts");
        EXPECT_THAT(texts,
                    IsSupersetOf<std::vector<std::string>>({"No save file can be read:", *reasons, row.refused}));
        EXPECT_THAT(texts, Contains(fmt::format("{}\n{}", Advice, row.hint)));
        EXPECT_THAT(texts, Not(Contains(HasSubstr("A new town sets"))));
        EXPECT_THAT(Shown("buttons"), IsSupersetOf({"NewTown", "TryAgain", "Quit"}));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Permission denied")));
        EXPECT_EQ(Folder(), before);
        driver.Quit();
    }
}

// When the disk refuses the second file, the first comes back: the files of one town stay together.
TEST_F(UnreadableTownTest, ASetAsideIsAllOrNothing)
{
    const std::string damaged = DamageTheSave(/*bothFiles*/ true);
    // A folder cannot be moved over a link, and a link to nowhere is no file to step around.
    std::filesystem::remove(DataPath("Save_1.dat"));
    std::filesystem::create_directory(DataPath("Save_1.dat"));
    std::filesystem::create_symlink("nowhere", DataPath("Save_1.dat.unreadable"));
    Play("screen");
    TakeErrors();
    Play("tap NewTown \n wait 1");
    EXPECT_TRUE(driver.StartUpError());
    EXPECT_THAT(Shown("texts"), Contains(StartsWith("Cannot set Save_1.dat aside: ")));
    EXPECT_EQ(Files::Read(DataPath("Save_0.dat")), damaged);
    EXPECT_FALSE(Files::Exists(DataPath("Save_0.dat.unreadable")));
    EXPECT_TRUE(std::filesystem::is_directory(DataPath("Save_1.dat")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot set")));
}

// At each size, the card with the most to say stands whole on the screen and clear of the title and the sweets.
TEST_F(UnreadableTownTest, TheCardStandsWholeAndClearOfTheSweets)
{
    for (const Int2 size : {Int2{540, 960}, Int2{1280, 720}, Int2{1080, 2400}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        driver.Options().host.screenSize = size;
        std::filesystem::remove_all(driver.Options().host.dataFolder);
        std::filesystem::create_directory(driver.Options().host.dataFolder);
        DamageTheSave(/*bothFiles*/ true);
        FailureScreen();
        chmod(driver.Options().host.dataFolder.c_str(), 0500);
        {
            const WithoutFileRights asAPlayer;
            Play("tap NewTown \n wait 1");
        }
        chmod(driver.Options().host.dataFolder.c_str(), 0700);
        TakeErrors();
        ASSERT_TRUE(Scene::FindComponent<UILoading>()->RefusalText->Object().IsActive());
        ExpectTheCardWhole();
        driver.Quit();
    }
}

// A file that holds nothing says so, rather than how JSON fails on it: as a crash may leave it, and as an editor
// saves a file emptied by hand.
TEST_F(UnreadableTownTest, AnEmptyFileSaysItIsEmpty)
{
    for (const std::string_view empty :
         {std::string_view(""), std::string_view("\0\0\0\n", 4), std::string_view("\xEF\xBB\xBF\r\n")}) {
        DamageTheSave();
        Files::Replace(DataPath("Save_1.dat"), empty);
        EXPECT_THAT(FailureScreen(), Contains("\u2022 Save_1.dat (it is empty)"));
        driver.Quit();
        std::filesystem::remove_all(driver.Options().host.dataFolder);
        std::filesystem::create_directory(driver.Options().host.dataFolder);
    }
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

using FailedStartOnline = OnlineTest;

// A start that a server stops offers to try again and to quit, never a new town, which would set a good save aside.
// Quitting writes nothing; trying again starts anew in the same run, and once the server answers, the town opens.
TEST_F(FailedStartOnline, OffersToTryAgainAndOpensTheTownOnceTheServerAnswers)
{
    Play("wait 1");
    App::CurrentSaveData().PlayerSave.Level = 7;
    driver.Quit();
    driver.KeepFailedStarts();
    const std::string discovery = driver.Options().backendUrl;
    const struct {
        std::string name, path;
        std::vector<Reply> replies;
        std::string said;
        // Where the game is sent instead of the server
        std::string elsewhere;
    } cases[] = {
        {"discovery at a closed port",
         "/get-endpoints",
         {},
         "Get Endpoints from http://127.0.0.1:1/x failed!",
         "http://127.0.0.1:1/x"},
        {"discovery refused", "/get-endpoints", {{.status = 500}}, "Get Endpoints from " + discovery + " failed!"},
        {"login answered with garbage", "/login", {{.body = "<html>\u00ff"}}, "Login failed!"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        server.On(row.path, row.replies);
        driver.Options().backendUrl = row.elsewhere.empty() ? discovery : row.elsewhere;
        const auto before = FolderOf(driver.Options().host.dataFolder);
        for (int start = 0; start < 2; ++start) {
            const Value screen = Play("screen");
            EXPECT_EQ(driver.StartUpError(), row.said);
            EXPECT_THAT(Listed(screen, "texts"),
                        IsSupersetOf<std::vector<std::string>>(
                            {row.said, "Nothing of your town was changed. Try again now, or quit and come "
                                       "back later."}));
            const auto buttons = Listed(screen, "buttons");
            EXPECT_THAT(buttons, IsSupersetOf({"TryAgain", "Quit"}));
            EXPECT_THAT(buttons, Not(Contains("NewTown")));
            EXPECT_THAT(TakeErrors(), Contains(HasSubstr(row.said)));
            // The first time, the player leaves; the second, the player tries again while the server still fails.
            Play(start == 0 ? "tap Quit" : "tap TryAgain");
            EXPECT_EQ(driver.IsRunning(), start == 1);
            EXPECT_EQ(FolderOf(driver.Options().host.dataFolder), before);
        }
        EXPECT_EQ(driver.StartUpError(), row.said);
        TakeErrors();

        server.On(row.path, {});
        driver.Options().backendUrl = discovery;
        Play("tap TryAgain");
        ASSERT_TRUE(driver.IsRunning());
        EXPECT_EQ(driver.StartUpError(), std::nullopt);
        EXPECT_TRUE(App::IsLoadingCompleted());
        EXPECT_EQ(App::CurrentSaveData().PlayerSave.Level, 7);
        EXPECT_THAT(TakeErrors(), IsEmpty());
        driver.Quit();
    }
}

// A text too long for the card keeps its head and its end, where it says what failed, in letters that can be read, and
// one with line breaks keeps to its lines; the log keeps it whole.
TEST_F(FailedStartOnline, ALongMessageKeepsItsHeadAndItsEndAndTheButtonsOnTheScreen)
{
    driver.KeepFailedStarts();
    // Only a start that gets past the server reads the tutorial's rows.
    driver.Options().tutorial = true;
    const std::string name = "\u30c1\u30e5\u30fc\u30c8\u30ea\u30a2\u30eb";
    std::string longName;
    for (int i = 0; i < 300; ++i)
        longName += name;
    const std::string failedRow = "TutorialActionFactory failed to create TutorialAction with name: Nope, id: ";
    const struct {
        std::string name, address, rowId, head, end;
        bool abridged;
    } cases[] = {
        {"an address of 4 KiB", "http://127.0.0.1:1/" + std::string(4000, 'a') + "/get-endpoints", "First",
         "Get Endpoints from http://127.0.0.1:1/aaaa", "aaaa/get-endpoints failed!", true},
        {"a tutorial row named in Japanese at length", server.Url("/get-endpoints"), longName, failedRow + name,
         name + name, true},
        {"a tutorial row named with line breaks", server.Url("/get-endpoints"), std::string(60, '\n') + "Last",
         failedRow, std::string(60, ' ') + "Last", false},
    };
    for (const Int2 size : {Int2{540, 960}, Int2{1280, 720}, Int2{1080, 2400}}) {
        for (const auto& row : cases) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", row.name, size.x, size.y));
            driver.Options().host.screenSize = size;
            driver.Options().backendUrl = row.address;
            WriteAsset("definitions/Tutorials.json", PrintJson(Value::List({Value::Map({{"Id", row.rowId},
                                                                                        {"Group", "Comic"},
                                                                                        {"Trigger", "NewGameStart"},
                                                                                        {"TriggerCount", 1},
                                                                                        {"Action", "Nope"}})})));
            Play("screen");
            ASSERT_TRUE(driver.StartUpError());
            EXPECT_THAT(*driver.StartUpError(), StartsWith(row.head));
            const auto& loading = *Scene::FindComponent<UILoading>();
            const std::string shown = loading.FailureText->GetText();
            EXPECT_THAT(shown, AllOf(StartsWith(row.head), EndsWith(row.end), Not(HasSubstr("\n")), SizeIs(Lt(600))));
            EXPECT_EQ(shown.find(" \u2026 ") != std::string::npos, row.abridged);
            EXPECT_GE(loading.FailureText->ShownSize(), 32);
            ExpectTheCardWhole();
            TakeErrors();
            driver.Quit();
        }
    }
}

} // namespace
} // namespace grellan
