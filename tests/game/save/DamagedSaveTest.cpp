/*
 * Starts the game on a folder with two copies of one town and checks which copy it reads, what it
 * warns of, whether the player sees a notice, and where the next save goes. Arrange lays out the
 * folder: an undamaged older copy, a newer one passed through a row's function, the setting that
 * names the newer, and a clock set to the town's own time. The coins in the state that Saved()
 * returns then tell which copy was read. Rows share one driver, so a run ends with Quit before
 * Arrange wipes the folder for the next.
 */
#include "game/save/SaveData.h"
#include "game/save/SaveFiles.h"
#include "host/core/Files.h"
#include "host/data/Json.h"
#include "support/GameTest.h"
#include "support/WithoutFileRights.h"

#include <filesystem>
#include <span>
#include <sys/stat.h>

namespace grellan {

using namespace testing;

// A town that the game saved itself, a good older copy of it, and a newer one with one kind of damage.
class DamagedSaveTest : public GameTest {
protected:
    // The copy whose town the game must show; None stands for a start that is refused.
    enum class Copy { Newer, Older, None };

    // One change to the newer file and what must come of it. For a row that is read, an empty
    // fault means that no warning at all may appear. A row can read the newer copy and still
    // expect a warning, as the one with an unknown id does.
    struct Case {
        std::string name;
        // The newer file, from the one the game wrote
        std::function<std::string(const std::string& written)> newer;
        Copy read;
        // In a warning, or in the refusal
        std::string fault;
        // Both files refused by the system
        bool neitherReadable = false;
    };

    static constexpr std::string_view NoticeStart = "Your last save ";
    // The older copy holds fewer coins, which tells the copies apart.
    static constexpr int CoinsSpentSince = 100;

    // Parsed afresh at each call, so a test can change the value it gets without moving the
    // figures it compares with.
    static Value Town() { return ParseJson(Files::Read(ProgramFolder() + "/test-assets/Saves/Middle.json").value()); }

    static int Coins(const Value& save)
    {
        // Keys and Amounts run in parallel: the position of "Coin" in the first is the position of
        // its count in the second. If "Coin" were absent, the position would be the length of
        // Keys, one past the last amount.
        const auto& keys = save["ResourcesData"]["Keys"].Items();
        const auto at = std::ranges::find(keys, Value("Coin")) - keys.begin();
        return save["ResourcesData"]["Amounts"].Items().at(at).AsInt();
    }

    // One bit of the first character of the first `text` after `after`
    static auto FlipBit(std::string text, std::string after = "", int bit = 0)
    {
        // The closure runs after this function has returned, so it holds its own copies of the
        // arguments. An empty `after` is found at position 0, which makes the search begin at the
        // start of the file.
        return [=](std::string file) {
            const auto at = file.find(text, file.find(after));
            EXPECT_NE(at, std::string::npos) << text;
            // 'C' is 0x43, so bit 0 turns "Checksum" into "Bhecksum" and bit 2 turns it into
            // "Ghecksum". The length stays the same, and nothing else in the file moves.
            file.at(at) ^= static_cast<char>(1 << bit);
            return file;
        };
    }

    // The same town as a file written before the check value, or by hand, with the record changed.
    static auto Unsealed(std::function<void(Value&)> change)
    {
        // With the check key gone there is no check value to mismatch, so a refusal of such a file
        // comes from the changed record itself.
        return [=](const std::string& file) {
            Value town = ParseJson(file);
            town.Remove(SaveFiles::CheckKey);
            change(town);
            return PrintJson(town);
        };
    }

    // The same town as the game would write it, with the record changed.
    static auto Resealed(std::function<void(Value&)> change)
    {
        return [=](const std::string& file) {
            // The seal is made after the change and therefore fits the changed record. Sealing
            // first would have the file refused for its check value, whatever the change was.
            Value town = ParseJson(Unsealed(change)(file));
            return SaveFiles::Sealed(PrintJson(town));
        };
    }

    // The record at a path of keys and list positions
    static Value& RecordAt(Value& file, std::span<const std::string> path)
    {
        // A step that begins with a digit is a list position, any other a key: {"Buildings", "0",
        // "BuildingSave"} goes to the list, its first building, then that building's record. An
        // empty path gives the file itself.
        Value* record = &file;
        for (const std::string& step : path)
            record = std::isdigit(step[0]) ? &record->Items().at(std::stoul(step)) : record->Find(step);
        return *record;
    }

    static std::function<void(Value&)> Without(std::vector<std::string> path)
    {
        // The last step is the key to remove, and those before it lead to its record, so the path
        // needs at least one step. The assertion keeps a row from passing when the key was not
        // there to remove; it also requires a lambda that returns nothing.
        return [=](Value& file) {
            ASSERT_TRUE(RecordAt(file, std::span(path).first(path.size() - 1)).Remove(path.back())) << path.back();
        };
    }

    std::string DataPath(std::string_view name) { return fmt::format("{}/{}", driver.Options().host.dataFolder, name); }

    // Save_0.dat is the older copy; the setting names Save_1.dat, the newer.
    void Arrange(const Case& row)
    {
        // Uses the row's name, its `newer` function and neitherReadable. The expected copy and
        // fault play no part here, so tests that check those themselves can fill them in loosely.
        const Value town = Town();
        Value older = town;
        // Ten minutes earlier, at ten million ticks a second. The time that the notice must show
        // is worked out from the same figure further down.
        older.Set("UtcTick", town["UtcTick"].AsInt64() - 600 * 10'000'000LL);
        older.Find("ResourcesData")->Find("Amounts")->Items()[0] = Coins(town) - CoinsSpentSince;
        // The line above wrote to position 0 on the understanding that it holds the coins. If the
        // asset's order changed, this would stop the arranging before a file is written.
        ASSERT_EQ(town["ResourcesData"]["Keys"].Items()[0], Value("Coin"));

        HostOptions& host = driver.Options().host;
        // Removes what the last row left, such as a Save_1.dat.unreadable, which could otherwise
        // meet this row's expectations for it.
        std::filesystem::remove_all(host.dataFolder);
        std::filesystem::create_directory(host.dataFolder);
        Files::Replace(DataPath("Save_0.dat"), SaveFiles::Sealed(PrintJson(older)));
        Files::Replace(DataPath("Save_1.dat"), row.newer(SaveFiles::Sealed(PrintJson(town))));
        Files::Replace(DataPath("settings.json"), R"({"cs":1})");
        // The clock stands at the moment of the newer save, which puts the older one ten minutes
        // in the past.
        host.virtualTime = DateTime(town["UtcTick"].AsInt64(), DateTimeKind::Utc);
        // One row is picked out by its name, so renaming "an unreadable file" in the table would
        // leave its file readable. That row loses Save_1.dat alone; neitherReadable takes the
        // rights from both files.
        if (row.neitherReadable || row.name == "an unreadable file") {
            for (const char* name : {"Save_0.dat", "Save_1.dat"}) {
                if (row.neitherReadable || name == std::string("Save_1.dat"))
                    chmod(DataPath(name).c_str(), 0);
            }
        }
    }

    std::map<std::string, std::string> Folder()
    {
        // Gives the save files by name, with any copy set aside as .unreadable among them, since
        // that name starts the same way. The settings file is left out.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(driver.Options().host.dataFolder)) {
            // Files that Arrange made unreadable get their rights back here, or their contents
            // could not be compared. Looking at the folder thus undoes that part of a row's
            // damage.
            chmod(entry.path().c_str(), 0600);
            if (const std::string name = entry.path().filename(); name.starts_with("Save_"))
                files[name] = *Files::Read(entry.path());
        }
        return files;
    }

    Value Saved() { return Play("state")["save"]; }

    // The notice's text, or nothing while it is not on the screen
    std::string Notice()
    {
        const Value screen = Play("screen");
        // Looks through the texts on the screen for the shared beginning, which fits both the
        // damaged and the missing wording.
        for (const Value& text : screen["texts"].Items()) {
            if (text.AsText().starts_with(NoticeStart))
                return text.AsText();
        }
        return "";
    }
};

// Each row runs the game once: it is started on the arranged folder, its state, warnings and
// notice are compared with the row, and it is then made to save, to see which file was
// overwritten.
TEST_F(DamagedSaveTest, TheNewerCopyIsReadUnlessItIsDamagedAndTheNextSaveSparesTheCopyInUse)
{
    using enum Copy;
    const auto key = [](std::string name) { return fmt::format("\"{}\":", name); };
    // Arrange hands over text that is already sealed, so returning it as it came gives an
    // undamaged file.
    const auto sealed = [](const std::string& file) { return file; };
    const auto followedBy = [](std::string blanks) { return [=](const std::string& file) { return file + blanks; }; };
    const auto precededBy = [](std::string blanks) { return [=](const std::string& file) { return blanks + file; }; };
    // Built from a count, because a string made from a literal would end at its first zero byte.
    const auto zeros = [](std::size_t count) { return std::string(count, '\0'); };
    // The last digit of the check value made a letter past f: `"Checksum":"1b16ebdq"}`
    const auto noHexDigit = [](std::string file) {
        char& digit = file.at(file.size() - 3);
        // The digits 0 to 9 are 0x30 to 0x39 and become p to y; a to f are 0x61 to 0x66 and become
        // q to v. Both '1' and 'a' end up as 'q'.
        digit ^= static_cast<char>(std::isdigit(digit) ? 0x40 : 0x10);
        EXPECT_FALSE(std::isxdigit(digit)) << digit;
        return file;
    };
    const auto upperCaseCheck = [](std::string file) {
        const std::string before = file;
        // The file ends in eight check digits, a quote and a brace, so the digits lie between 10
        // and 2 characters from the end. The check below fails if they hold no letter, as the row
        // would then change nothing.
        std::ranges::transform(file.end() - 10, file.end() - 2, file.end() - 10,
                               [](char c) { return std::toupper(c); });
        EXPECT_NE(file, before) << "a check value of digits alone";
        return file;
    };
    // '2' is 0x32 and becomes '3', so 237 coins read as 337. The file is still good JSON with a
    // believable amount, and only the check value can tell.
    const auto coinsChanged = FlipBit("237", key("Amounts"));
    const Case cases[] = {
        {"as the game wrote it", sealed, Newer, ""},
        {"a key missing, in a file from before the check value", Unsealed(Without({"BucketRefreshAdCooldownStart"})),
         Newer, ""},
        {"several keys missing", Resealed([](Value& file) {
             // The keys come from the top level, from a nested record and from within a list.
             // Resealing makes the absence of the keys the one thing out of the ordinary.
             for (const auto& path : std::vector<std::vector<std::string>>{
                      {"Version"},
                      {"Sessions"},
                      {"BeginnersPackBought"},
                      {"PlayerSave", "Xp"},
                      {"Buildings", "0", "BuildingBehaviour"},
                      {"Buildings", "0", "BuildingSave", "CustomCandies"},
                      {"Buildings", "0", "BuildingSave", "BuildTask"},
                  })
                 Without(path)(file);
         }),
         Newer, ""},
        {"a bit of a number", coinsChanged, Older, "check value does not match"},
        {"a bit of a key", FlipBit("Buildings", "", 1), Older, "check value does not match"},
        {"a bit of the check value",
         [](std::string file) {
             // Third character from the end, before the quote and the brace: the last digit of the
             // check value. The record is untouched, and yet the file no longer vouches for it.
             file.at(file.size() - 3) ^= 4;
             return file;
         },
         Older, "check value does not match"},
        {"an editor's line end", followedBy("\n"), Newer, ""},
        {"a line end of another system", followedBy("\r\n"), Newer, ""},
        {"a space and a line end", followedBy(" \n"), Newer, ""},
        {"tabs and empty lines", followedBy("\t\n\n\t"), Newer, ""},
        {"the check value in upper case", upperCaseCheck, Newer, ""},
        {"a byte-order mark", precededBy("\xEF\xBB\xBF"), Newer, ""},
        {"a space and line ends before the record", precededBy(" \n\r\n"), Newer, ""},
        {"an editor's byte-order mark and line ends",
         [&](const std::string& file) { return precededBy("\xEF\xBB\xBF\r\n")(file) + "\r\n"; }, Newer, ""},
        {"a zero byte after the record", followedBy(zeros(1)), Newer, ""},
        {"a tail that a crash filled with zeros", followedBy(zeros(4096)), Newer, ""},
        {"a line end and zeros", followedBy("\n" + zeros(9)), Newer, ""},
        {"zeros, and then more", followedBy(zeros(2) + "{}"), Older, "check value is not where the game writes it"},
        {"a byte-order mark after a line end", precededBy("\n\xEF\xBB\xBF"), Older, "malformed"},
        {"a check digit made no hex digit", noHexDigit, Older, "check value does not match"},
        {"the check key's name and a check digit made no hex digit",
         [&](const std::string& file) { return FlipBit("ksum", "\"Checksum\"", 6)(noHexDigit(file)); }, Older,
         R"(under the name "Chec+sum")"},
        {"a bit of a number, and a line end", [&](const std::string& file) { return coinsChanged(file) + "\n"; }, Older,
         "check value does not match"},
        {"a bit of the check key's name", FlipBit("Checksum", "", 2), Older,
         R"(check value is under the name "Ghecksum")"},
        {"a bit of the check key's name and one of a number",
         [&](const std::string& file) { return FlipBit("Checksum", "", 0)(coinsChanged(file)); }, Older,
         R"(under the name "Bhecksum")"},
        {"the check value elsewhere",
         [](const std::string& file) {
             Value town = ParseJson(file);
             // Run over the reversed list, the rotation brings the last entry to the front and
             // moves the others back by one. The check key and its value are intact but come first
             // instead of last.
             std::rotate(town.Entries().rbegin(), town.Entries().rbegin() + 1, town.Entries().rend());
             return PrintJson(town);
         },
         Older, "check value is not where the game writes it"},
        {"a cut file", [](const std::string& file) { return file.substr(0, file.size() / 2); }, Older, "malformed"},
        {"a value of another kind, in a file from before the check value",
         Unsealed([](Value& file) { file.Find("PlayerSave")->Set("Level", "8"); }), Older, "PlayerSave.Level"},
        {"an id that the tables lack",
         Resealed([](Value& file) { file.Find("Characters")->Items()[0].Find("JobSave")->Set("DefId", "Job_Nope"); }),
         Newer, "Save_1.dat without the job of Posy: the tables lack Job_Nope"},
        {"an unreadable file", sealed, Older, "Save_1.dat (Permission denied)"},
        {"neither file readable", sealed, None, "Save_0.dat (Permission denied)", true},
    };
    const int olderCoins = Coins(Town()) - CoinsSpentSince;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Arrange(row);
        const auto before = Folder();
        // Folder() above gave the files their rights back, so the row is arranged a second time
        // before the game sees it.
        Arrange(row);
        // Permission bits do not keep a privileged process such as root from reading, so the rows
        // about rights mean something only without that privilege. The object lasts until the end
        // of the row.
        const WithoutFileRights asAPlayer;
        if (row.read == None) {
            EXPECT_THAT([&] { driver.Start(); }, FailsWith(row.fault));
            // A refused start must leave both files byte for byte as they were, with nothing
            // renamed or set aside.
            EXPECT_EQ(Folder(), before);
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(row.fault)));
            driver.Quit();
            continue;
        }
        const Value read = Saved();
        const auto warnings = TakeWarnings();
        // The two branches are matchers of different types; naming the type in the first gives the
        // conditional a common one.
        EXPECT_THAT(warnings,
                    row.fault.empty() ? Matcher<std::vector<std::string>>(IsEmpty()) : Contains(HasSubstr(row.fault)));
        // The damage is told once, not again as a save that went missing.
        EXPECT_THAT(warnings, Not(Contains(HasSubstr("lost or unknown"))));
        EXPECT_EQ(Coins(read), row.read == Older ? olderCoins : Coins(Town()));
        // Matters for the row with Job_Nope: the newer copy is read, but the unknown id must not
        // reach the state.
        EXPECT_EQ(PrintJson(read).find("Nope"), std::string::npos);
        const std::string inUse = row.read == Older ? "Save_0.dat" : "Save_1.dat";
        const std::string next = row.read == Older ? "Save_1.dat" : "Save_0.dat";
        if (row.read == Older) {
            EXPECT_THAT(Folder(), Contains(Pair("Save_1.dat.unreadable", before.at("Save_1.dat"))));
        }
        // The notice belongs to going back to the older copy. A warning alone, as for the unknown
        // id, does not bring it up.
        EXPECT_EQ(Notice().empty(), row.read == Newer);

        Play("away 1");
        const auto after = Folder();
        // The copy that was read must survive the next save unchanged, so that a good file remains
        // if that save goes wrong.
        EXPECT_EQ(after.at(inUse), before.at(inUse));
        const std::string& written = after.at(next);
        // The new file has to pass the game's own check and hold the coins that were read. The key
        // looked for after that was missing from one row's file, which shows that a save writes it
        // again.
        EXPECT_TRUE(SaveFiles::CheckSeal(written, ParseJson(written), ClassOf<SaveData>()));
        EXPECT_EQ(Coins(ParseJson(written)), Coins(read));
        EXPECT_THAT(written, HasSubstr(R"("BucketRefreshAdCooldownStart":)"));
        EXPECT_THAT(TakeErrors(), IsEmpty());
        driver.Quit();
    }
}

// JSON leaves a repeated key to its reader. The record reads the last, and so does the check of its ids: an earlier
// copy of a key, as a hand edit may leave, means nothing to either, even where the last one holds an id that the tables
// lack.
TEST_F(DamagedSaveTest, AKeyRepeatedInAHandEditedFileMeansItsLastToTheRecordAndItsCheckAlike)
{
    struct Repeated {
        // The record that holds the key, by keys and list positions
        std::vector<std::string> record;
        std::string key;
        // What the earlier copy holds
        std::string earlier;
        // Given to the last copy, so that the check has something to keep aside
        std::function<void(Value&)> unknownId;
    };
    const auto addProduct = [](std::string id) {
        return [=](Value& list) { list.Add(Value::Map({{"ProductId", id}})); };
    };
    const Repeated cases[] = {
        {{}, "Buildings", "[]", nullptr},
        {{},
         "ResourcesData",
         R"({"Keys":[],"Amounts":[]})",
         [](Value& held) {
             // Both lists grow by one, since a key without an amount would make the two lengths
             // differ.
             held.Find("Keys")->Add("Nope_Sugar");
             held.Find("Amounts")->Add(3);
         }},
        {{"Buildings", "7", "BuildingSave"}, "Queue", "[]", addProduct("Nope_Drop")},
        {{"Buildings", "25", "BuildingSave"}, "Shelf", "[]", addProduct("Nope_Cake")},
    };
    for (const Repeated& row : cases) {
        SCOPED_TRACE(row.key);
        const auto handEdited = [&](bool repeated) {
            return Unsealed([=](Value& file) {
                Value& record = RecordAt(file, row.record);
                // The unknown id goes in while the record still has a single copy of the key, the
                // one that ends up last.
                if (row.unknownId)
                    row.unknownId(*record.Find(row.key));
                if (!repeated)
                    return;
                auto& entries = record.Entries();
                const auto at = std::ranges::find(entries, row.key, &Value::Entry::key);
                // Inserted in front of the original, which becomes the later of the two. A reader
                // that took the first would find no buildings or no coins.
                entries.insert(at, {row.key, ParseJson(row.earlier)});
            });
        };
        // The same edit without the repeated key gives the state and the warnings that the second
        // run must match.
        Arrange({"once", handEdited(false), Copy::Newer, ""});
        const Value once = Saved();
        const auto warnings = TakeWarnings();
        driver.Quit();

        Arrange({"repeated", handEdited(true), Copy::Newer, ""});
        // Makes sure that the earlier copy really reached the file; had printing dropped it, both
        // runs would read the same text and prove nothing.
        EXPECT_THAT(*Files::Read(DataPath("Save_1.dat")), HasSubstr(fmt::format(R"("{}":{},)", row.key, row.earlier)));
        const Value read = Saved();
        EXPECT_EQ(read, once);
        EXPECT_EQ(read["Buildings"].Items().size(), 28u);
        EXPECT_EQ(Coins(read), Coins(Town()));
        EXPECT_EQ(Notice(), "");
        EXPECT_EQ(TakeWarnings(), warnings);
        if (row.unknownId) {
            EXPECT_THAT(warnings,
                        Contains(HasSubstr("aside in the save until the tables know it: the tables lack Nope_")));
            Play("away 1");
            // Save_1.dat is the copy in use, so the save goes to Save_0.dat, and the id that the
            // tables lack must still be in it.
            EXPECT_THAT(Folder().at("Save_0.dat"), HasSubstr("Nope_"));
        }
        EXPECT_THAT(TakeErrors(), IsEmpty());
        driver.Quit();
    }
}

// The notice says when the save that the town went back to was made, and it stays until the player closes it.
TEST_F(DamagedSaveTest, TheNoticeSaysWhenTheTownWasSavedAndStaysUntilClosed)
{
    Arrange({"a cut file", [](const std::string& file) { return file.substr(0, 100); }, Copy::Older, ""});
    const DateTime older = DateTime(Town()["UtcTick"].AsInt64() - 600 * 10'000'000LL, DateTimeKind::Utc);
    const DateTime local = older.ToLocalTime();
    EXPECT_EQ(Notice(), fmt::format("Your last save was damaged. Your town is as it was at the save before, today at "
                                    "{:02}:{:02}.",
                                    local.Hour(), local.Minute()));
    // Neither time passing nor a minute away may take the notice down.
    Play("wait 5 \n away 60 \n wait 1");
    EXPECT_NE(Notice(), "");
    Play("tap DamagedSaveNotice/Card/ButtonClose \n wait 1");
    EXPECT_EQ(Notice(), "");
    // A later start, with nothing to go back from, must not bring the notice up again.
    Play("restart 1");
    EXPECT_EQ(Notice(), "");
}

// What the warning advises a person who edited a save by hand is what makes the game read it.
TEST_F(DamagedSaveTest, AFileThatFailsItsCheckSaysWhereItIsKeptAndHowAnEditedSaveIsRead)
{
    const auto coinsChanged = FlipBit("237", R"("Amounts":)");
    Arrange({"a bit of a number", coinsChanged, Copy::Older, ""});
    EXPECT_EQ(Coins(Saved()), Coins(Town()) - CoinsSpentSince);
    const std::string path = DataPath("Save_1.dat");
    EXPECT_THAT(TakeWarnings(),
                Contains(fmt::format("Cannot read {0} (it changed after the game wrote it: its check value does not "
                                     "match); kept as {0}.unreadable. A save edited by hand is read once its "
                                     "\"Checksum\" key is deleted and it is named Save_1.dat again.",
                                     path)));
    driver.Quit();
    // Follows the warning's advice to the letter: takes the file set aside, deletes its check key
    // and puts it back under its old name.
    Value edited = ParseJson(*Files::Read(path + ".unreadable"));
    edited.Remove(SaveFiles::CheckKey);
    Files::Replace(path, PrintJson(edited));
    // The flipped bit made 237 into 337, hence 100 more than the town had. The older copy would
    // give 137, so this also shows which file was read.
    EXPECT_EQ(Coins(Saved()), Coins(Town()) + 100);
    driver.Quit();

    // With no copy to go back to, both files stay where they are.
    Arrange({"a bit of a number", coinsChanged, Copy::None, ""});
    std::string older = *Files::Read(DataPath("Save_0.dat"));
    // Changes the last digit of the time, the character before the comma. Flipping the lowest bit
    // pairs 0 with 1 and so on up to 8 with 9, so the file still parses and fails by its check
    // value.
    older.at(older.find(',', older.find(R"("UtcTick":)")) - 1) ^= 1;
    Files::Replace(DataPath("Save_0.dat"), older);
    // Unlike the warning above, this text names no .unreadable file, as nothing was set aside.
    EXPECT_THAT([&] { driver.Start(); },
                FailsWith("match). A save edited by hand is read once its \"Checksum\" key is deleted."));
    TakeErrors();
}

// The setting names a file that is not there. This has its own wording in the notice and the "lost
// or unknown" warning, which a damaged file must not cause.
TEST_F(DamagedSaveTest, TheNoticeAlsoShowsWhenTheNewestSaveIsMissing)
{
    Arrange({"missing", [](const std::string& file) { return file; }, Copy::Older, ""});
    std::filesystem::remove(DataPath("Save_1.dat"));
    EXPECT_THAT(Notice(), StartsWith("Your last save is missing. Your town is as it was at the save before, today at"));
    EXPECT_EQ(Coins(Saved()), Coins(Town()) - CoinsSpentSince);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("lost or unknown")));
}

} // namespace grellan
