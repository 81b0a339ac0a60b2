#include "host/core/Files.h"
#include "host/data/Json.h"
#include "support/GameTest.h"

#include <filesystem>

namespace grellan {

using namespace testing;

// A town that the game saved itself, a good older copy of it, and a current one that is damaged.
class DamagedSaveTest : public GameTest {
protected:
    using Damage = std::function<void(Value& file)>;
    enum class Outcome { Older, CurrentWithoutItems, OlderWithoutItems, Refused };

    struct Case {
        std::string name;
        Damage current;
        // Nothing for a good older copy
        Damage older;
        Outcome outcome;
        // In a warning, or in the refusal
        std::string fault;
    };

    // The older copy holds fewer coins, which tells the copies apart.
    static constexpr int CoinsSpentSince = 100;

    static Value Town() { return ParseJson(Files::Read(ProgramFolder() + "/test-assets/Saves/Middle.json").value()); }

    static int Coins(const Value& save)
    {
        const auto& keys = save["ResourcesData"]["Keys"].Items();
        const auto at = std::ranges::find(keys, Value("Coin")) - keys.begin();
        return save["ResourcesData"]["Amounts"].Items().at(at).AsInt();
    }

    static Value& FirstWith(Value& list, std::string_view key)
    {
        for (Value& item : list.Items()) {
            if (!item["BuildingSave"][key].Items().empty())
                return *item.Find("BuildingSave")->Find(key);
        }
        throw Error("no building has {}", key);
    }

    static Damage Rename(std::string key, std::string to)
    {
        return [=](Value& file) {
            for (auto& entry : file.Entries()) {
                if (entry.key == key)
                    entry.key = to;
            }
        };
    }

    static Damage QueueNope()
    {
        return [](Value& file) { FirstWith(*file.Find("Buildings"), "Queue").Items()[0].Set("ProductId", "Nope"); };
    }

    static Damage JobNope()
    {
        return [](Value& file) { file.Find("Characters")->Items()[0].Find("JobSave")->Set("DefId", "Job_Nope"); };
    }

    void Arrange(const Case& row)
    {
        const Value town = Town();
        Value older = town, current = town;
        older.Set("UtcTick", town["UtcTick"].AsInt64() - 600 * 10'000'000LL);
        older.Find("ResourcesData")->Find("Amounts")->Items()[0] = Coins(town) - CoinsSpentSince;
        ASSERT_EQ(town["ResourcesData"]["Keys"].Items()[0], Value("Coin"));
        row.current(current);
        if (row.older)
            row.older(older);

        HostOptions& host = driver.Options().host;
        std::filesystem::remove_all(host.dataFolder);
        std::filesystem::create_directory(host.dataFolder);
        Files::Replace(host.dataFolder + "/Save_0.dat", PrintJson(older));
        Files::Replace(host.dataFolder + "/Save_1.dat", PrintJson(current));
        Files::Replace(host.dataFolder + "/settings.json", R"({"cs":1})");
        host.virtualTime = DateTime(town["UtcTick"].AsInt64(), DateTimeKind::Utc);
    }

    std::map<std::string, std::string> Folder()
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(driver.Options().host.dataFolder)) {
            if (const std::string name = entry.path().filename(); name.starts_with("Save_"))
                files[name] = *Files::Read(entry.path());
        }
        return files;
    }

    // What the town has made of the player's game
    static Value Progress(const Value& save)
    {
        Value progress = Value::Map({{"PlayerSave", save["PlayerSave"]}, {"ResourcesData", save["ResourcesData"]}});
        for (const char* list : {"Buildings", "Characters", "CityPartsSave", "OneTimeJobsGenerated"})
            progress.Set(list, static_cast<int>(save[list].Items().size()));
        return progress;
    }

    Value Saved() { return Play("state")["save"]; }
};

TEST_F(DamagedSaveTest, TheOtherCopyIsReadOrTheNewerWithoutWhatTheTablesLackAndTheNextSavesKeepIt)
{
    using enum Outcome;
    const int buildings = static_cast<int>(Town()["Buildings"].Items().size());
    const Case cases[] = {
        {"a key name", Rename("Buildings", "Buildingr"), {}, Older, "Save_1.dat (Buildings: the key is missing)"},
        {"null", [](Value& file) { file.Set("ResourcesData", nullptr); }, {}, Older, "ResourcesData: it is null"},
        {"a field", [](Value& file) { file.Find("PlayerSave")->Remove("Level"); }, {}, Older, "PlayerSave.Level"},
        {"a type", [](Value& file) { file.Find("PlayerSave")->Set("Level", "8"); }, {}, Older, "PlayerSave.Level"},
        {"all but the time",
         [](Value& file) {
             file = Value::Map({{"UtcTick", file["UtcTick"]}});
         },
         {},
         Older,
         "Save_1.dat"},
        {"a product", QueueNope(), {}, Older, "Save_1.dat (a product queued in building"},
        {"a job", JobNope(), {}, Older, "Save_1.dat (the job of Posy: the tables lack Job_Nope)"},
        {"a shape",
         [](Value& file) {
             FirstWith(*file.Find("Buildings"), "CustomCandies").Items()[0] =
                 "c;Factory_Lollipop;999999999;Cream;Sugar;Strawberry;Cream Dream";
         },
         {},
         Older,
         "999999999"},
        {"a product in both", QueueNope(), QueueNope(), CurrentWithoutItems,
         "without a product queued in building 7 (Factory_Lollipop): the tables lack Nope"},
        {"a key, and a job in the older", Rename("PlayerSave", "PlayerSavf"), JobNope(), OlderWithoutItems,
         "Save_0.dat without the job of Posy: the tables lack Job_Nope"},
        {"a key, and a key in the older", Rename("Buildings", "Buildingr"), Rename("Minions", "Minionr"), Refused,
         "No save file can be read"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Arrange(row);
        const auto before = Folder();
        if (row.outcome == Refused) {
            EXPECT_THAT([&] { driver.Start(); }, FailsWith(row.fault));
            EXPECT_EQ(Folder(), before);
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(row.fault)));
            driver.Quit();
            continue;
        }
        const Value read = Saved();
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(row.fault)));
        const bool fromOlder = row.outcome != CurrentWithoutItems;
        EXPECT_EQ(Coins(read), Coins(Town()) - (fromOlder ? CoinsSpentSince : 0));
        EXPECT_EQ(read["Buildings"].Items().size(), buildings);
        if (row.outcome == Older) {
            EXPECT_THAT(Folder(), Contains(Pair("Save_1.dat.unreadable", before.at("Save_1.dat"))));
        }
        EXPECT_EQ(PrintJson(read).find("Nope"), std::string::npos);
        // One that lost its job got a new one.
        for (const Value& character : read["Characters"].Items())
            EXPECT_NE(character["JobSave"]["DefId"], Value("")) << character["CharacterId"].AsText();

        Play("away 1 \n away 1 \n restart 1");
        EXPECT_EQ(Progress(Saved()), Progress(read));
        EXPECT_THAT(TakeWarnings(), Not(Contains(HasSubstr("Save_"))));
        EXPECT_THAT(TakeErrors(), IsEmpty());
        driver.Quit();
    }
}

} // namespace grellan
