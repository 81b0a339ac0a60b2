/*
 * Tests saving and loading at the level of the rules, on small files written straight into the
 * data folder. RestartWith ends a run and sets up the folder, StartRules loads from it, and Pause
 * makes the game save. The folder is what one run hands to the next: two save files written in
 * turn, and a setting, "cs", with the number of the current one. Most checks compare Folder()
 * before and after a step, since what must stay untouched matters as much as what is written.
 */
#include "game/save/VostrelGameSave.h"
#include "host/core/Files.h"
#include "host/core/Strings.h"
#include "host/data/Json.h"
#include "host/platform/Device.h"
#include "host/platform/StoredSettings.h"
#include "support/RulesTest.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace grellan {

using namespace testing;

class GameSaveTest : public RulesTest {
protected:
    // A file as the game writes it.
    static std::string FileWithCoins(int coins, std::int64_t utcTick)
    {
        // The text is not passed through SaveFiles::Sealed, so the edits made to it below are
        // judged by what they put in the record.
        SaveData save;
        save.UtcTick = utcTick;
        save.ResourcesData = {.Keys = {"Coin"}, .Amounts = {coins}};
        return ToJson(save);
    }

    // The same with one of its records replaced.
    static std::string With(std::string_view key, std::string_view json, int coins = 5)
    {
        Value file = ParseJson(FileWithCoins(coins, 9));
        file.Set(key, ParseJson(json));
        return PrintJson(file);
    }

    // Contents that must be refused one by one, whichever file holds them. Among them are
    // 2147483648, one more than a 32-bit int can hold, 1e999, which is beyond a double, and a good
    // record padded past the largest size. A replacement that finds nothing to replace would leave
    // a readable file and fail the tests that use this list.
    static std::vector<std::string> UnreadableFiles()
    {
        return {
            "",
            "{}",
            "null",
            "[1]",
            FileWithCoins(5, 9).substr(0, 40),
            std::string(4096, '\0'),
            std::string(100'000, '['),
            ReplaceAll(FileWithCoins(5, 9), R"("Sessions":0)", R"("Sessions":1e999)"),
            ReplaceAll(FileWithCoins(5, 9), R"("Sessions":0)", R"("Sessions":0.5)"),
            ReplaceAll(FileWithCoins(5, 9), R"("Amounts":[5])", R"("Amounts":[2147483648])"),
            ReplaceAll(FileWithCoins(5, 9), R"("Amounts":[5])", R"("Amounts":[null])"),
            FileWithCoins(5, 9) + std::string(SaveFiles::LargestFile, ' '),
            With("UtcTick", R"("soon")"),
            With("Buildings", R"({"a":1})"),
            With("Buildings", "[null]"),
            With("ResourcesData", "null"),
            With("PlayerSave", R"({"Level":-4,"Xp":0})"),
            With("ResourcesData", R"({"Keys":["Coin","Gem"],"Amounts":[1]})"),
            With("ResourcesData", R"({"Keys":["Coin"],"Amounts":[-1]})"),
            With("Characters", R"([{"CharacterId":"Posy","JobsCompleted":-1}])"),
        };
    }

    // Ends the run, and leaves the next one a data folder with exactly these files.
    void RestartWith(const std::map<std::string, std::string>& files)
    {
        // The run ends before the folder is emptied, so anything it writes on its way out is
        // cleared too.
        Restart();
        for (const auto& [name, contents] : Folder())
            std::filesystem::remove(Device::DataPath(name));
        for (const auto& [name, contents] : files)
            Files::Replace(Device::DataPath(name), contents);
    }

    std::map<std::string, std::string> Folder() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            if (const std::string name = entry.path().filename(); name.starts_with("Save_") || name == "settings.json")
                files[name] = *Files::Read(entry.path());
        }
        return files;
    }

    void Pause()
    {
        // Pausing is what makes the game save; resuming at once lets a test go on and pause again.
        host->SetPaused(true);
        host->SetPaused(false);
    }
};

// The first pause writes Save_1.dat and sets "cs" to 1, the second Save_0.dat and sets it to 0.
// Starting alone writes nothing.
TEST_F(GameSaveTest, PausesAlternateTheFilesAndARestartBringsTheStateBack)
{
    SetNewPlayer("{BucketSave: {Total: 2}}");
    StartRules();
    EXPECT_EQ(Held("Coin"), 10);
    EXPECT_EQ(Saved().BucketSave.Total, 2);
    EXPECT_THAT(Folder(), IsEmpty());

    Pause();
    EXPECT_THAT(Folder(), ElementsAre(Key("Save_1.dat"), Pair("settings.json", R"({"cs":1})")));
    Give("Milk", 4);
    Pause();
    EXPECT_EQ(StoredSettings::GetInt("cs", -1), 0);
    EXPECT_EQ(ParseJson(Folder()["Save_0.dat"])["UtcTick"].AsInt64(), Clock::UtcNow().Ticks());

    // Given after the last pause, so it can come back only if ending the run saves as well.
    Give("Jam", 1);
    const std::string before = ToJson(Saved());
    RestartRules(3600);
    EXPECT_EQ(ToJson(Saved()), before);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(GameSaveTest, ResetGivesANewPlayerWithTheStartingStock)
{
    StartRules();
    Give("Coin", 500);
    Pause();
    App::GameSave().ResetProgress();
    // Progress made between the reset and the quit must not be saved over the reset.
    Give("Gem", 5); // an icon that lands before the quit
    RestartRules();
    EXPECT_EQ(Held("Coin"), 10);
    EXPECT_EQ(Held("Gem"), 0);
}

TEST_F(GameSaveTest, TheNamedFileIsLoadedAndOtherwiseTheNewer)
{
    // Setting 0 wins although Save_1.dat has the later tick. A number with no file, no number and
    // a broken settings file each fall back to the later tick, 2 over 1, and give a warning.
    for (const auto& [settings, coins] :
         {std::pair{R"({"cs":0})", 100}, {R"({"cs":7})", 200}, {"{}", 200}, {R"({"cs)", 200}}) {
        RestartWith({{"Save_0.dat", FileWithCoins(100, 1)},
                     {"Save_1.dat", FileWithCoins(200, 2)},
                     {"settings.json", settings}});
        StartRules();
        EXPECT_EQ(Held("Coin"), coins) << settings;
        EXPECT_EQ(TakeWarnings().empty(), coins == 100) << settings;
    }
}

TEST_F(GameSaveTest, AnUnreadableFileIsKeptAndTheOtherLoaded)
{
    const std::string good = FileWithCoins(100, 1);
    for (const std::string& bad : UnreadableFiles()) {
        // Cut short because some of these contents run to many thousands of characters.
        SCOPED_TRACE(bad.substr(0, 80));
        RestartWith({{"Save_0.dat", good}, {"Save_1.dat", bad}, {"settings.json", R"({"cs":1})"}});
        StartRules();
        EXPECT_EQ(Held("Coin"), 100);
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Save_1.dat")));
        Pause();
        // The pause writes a new Save_1.dat, so the check asks for a superset: the good file
        // unchanged and the bad one kept whole under its new name.
        EXPECT_THAT(Folder(), IsSupersetOf({Pair("Save_0.dat", good), Pair("Save_1.dat.unreadable", bad)}));
    }
}

// Whatever goes wrong while a file is taken, an error of the game's own or a standard one, is that file's fault.
TEST_F(GameSaveTest, AnyFaultInTakingAFileSetsItAsideAndTheOtherIsTried)
{
    const std::string good = FileWithCoins(100, 1), newer = FileWithCoins(200, 2);
    // A standard exception from a bad index, one for lack of memory, and the game's own error
    // type.
    const std::function<void()> faults[] = {
        [] { (void)std::vector<int>().at(0); },
        [] { throw std::bad_alloc(); },
        [] { throw Error("the record is broken"); },
    };
    for (const auto& fault : faults) {
        RestartWith({{"Save_0.dat", good}, {"Save_1.dat", newer}, {"settings.json", R"({"cs":1})"}});
        SaveFiles files{ClassOf<SaveData>()};
        std::string taken;
        EXPECT_TRUE(files.Read([&](const Value&, const std::string& path) {
            // Fails for the newer file alone. `taken` is set after the fault, so it keeps the path
            // of the file that got through.
            if (path == SaveFiles::PathOf(1))
                fault();
            taken = path;
        }));
        EXPECT_EQ(taken, SaveFiles::PathOf(0));
        EXPECT_TRUE(files.WentBackTo());
        EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Cannot read " + SaveFiles::PathOf(1) + " (")));
        EXPECT_THAT(Folder(), IsSupersetOf({Pair("Save_0.dat", good), Pair("Save_1.dat.unreadable", newer)}));

        // With no file to go back to, the reading stops, naming each, and touches none.
        RestartWith({{"Save_0.dat", good}, {"Save_1.dat", newer}});
        const auto before = Folder();
        // Here the callback fails for both files. With no setting to go by, the message begins
        // with the newer one, Save_1.dat.
        EXPECT_THAT([&] { SaveFiles(ClassOf<SaveData>()).Read([&](const Value&, const std::string&) { fault(); }); },
                    FailsWith(fmt::format("No save file can be read: {}", SaveFiles::PathOf(1))));
        EXPECT_EQ(Folder(), before);
    }
    // Covers the last round; a stray warning from an earlier one would break the exact match at
    // the start of the next.
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(GameSaveTest, WithNothingReadableStartUpFailsAndWritesNothing)
{
    for (const std::string& bad : UnreadableFiles()) {
        SCOPED_TRACE(bad.substr(0, 80));
        RestartWith({{"Save_0.dat", bad}, {"Save_1.dat", "{"}});
        const auto before = Folder();
        EXPECT_THAT(TryStartRules(), Optional(AllOf(HasSubstr("Save_0.dat"), HasSubstr("Save_1.dat"))));
        // After a failed start, neither a pause nor the end of the run may write over files that
        // might still be rescued.
        Pause();
        Restart();
        EXPECT_EQ(Folder(), before);
    }
}

TEST_F(GameSaveTest, AStartUpThatStopsAfterReadingWritesNothing)
{
    // An empty table stops the start at a later point, when there is a state but not yet a running
    // game to save.
    SetTable("Start", "[]");
    EXPECT_THAT(TryStartRules(), Optional(HasSubstr("Start")));
    Restart();
    EXPECT_THAT(Folder(), IsEmpty());
}

// A file from a game with more levels: past the last row nothing asks for experience or offers work.
TEST_F(GameSaveTest, ALevelPastTheLastRowIsHeldAtIt)
{
    RestartWith({{"Save_0.dat", With("PlayerSave", R"({"Level":40,"Xp":7})")}});
    StartRules();
    // Level 40 is brought down to 3, while the experience and the coins are kept. The next save
    // then stores the lowered level.
    EXPECT_EQ(App::Player().GetCurrentLevel(), 3);
    EXPECT_EQ(App::Player().GetCurrentXp(), 7);
    EXPECT_EQ(Held("Coin"), 5);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("level 40")));
    Pause();
    EXPECT_THAT(Folder(), Contains(Pair(StartsWith("Save_"), HasSubstr(R"("Level":3)"))));
}

TEST_F(GameSaveTest, AFullDiskLeavesThePreviousStateCurrent)
{
    StartRules();
    Pause();
    // A second pause, so that both files exist and a failed write to either would show.
    Pause();
    const auto before = Folder();
    Give("Coin", 1);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit to 100 bytes, less than a save needs, and keeps the hard one, as an
    // unprivileged process could not raise that again.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the game can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Pause();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
    EXPECT_EQ(Folder(), before);
    RestartRules();
    // The ten coins of the start and the one given before the failed save: the failure cost
    // nothing that a later save could not store.
    EXPECT_EQ(Held("Coin"), 11);
}

} // namespace grellan
