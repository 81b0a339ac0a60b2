#include "framework/App.h"
#include "game/save/SaveFiles.h"
#include "game/save/VostrelGameSave.h"
#include "host/core/Files.h"
#include "host/data/Json.h"
#include "host/platform/Configuration.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"

#include <filesystem>

namespace grellan {

using namespace testing;

// A town that the game saved, started with tables that lack some of its ids, then with the shipped ones again.
class KeptItemsTest : public GameTest {
protected:
    using Path = std::vector<std::string>;

    static Value Town() { return ParseJson(Files::Read(ProgramFolder() + "/test-assets/Saves/Middle.json").value()); }

    // The value at a path of keys and list positions, or null.
    static Value At(const Value& record, const Path& path)
    {
        const Value* value = &record;
        for (const std::string& step : path) {
            if (value->IsList()) {
                const auto at = static_cast<std::size_t>(std::stoi(step));
                value = at < value->Items().size() ? &value->Items()[at] : nullptr;
            } else {
                value = value->Find(step);
            }
            if (!value)
                return {};
        }
        return *value;
    }

    std::string DataPath(std::string_view name) { return fmt::format("{}/{}", driver.Options().host.dataFolder, name); }

    // The town as the current copy, with the clock where it was saved.
    void Arrange(const Value& town)
    {
        HostOptions& host = driver.Options().host;
        std::filesystem::remove_all(host.dataFolder);
        std::filesystem::create_directory(host.dataFolder);
        Files::Replace(DataPath("Save_1.dat"), SaveFiles::Sealed(PrintJson(town)));
        Files::Replace(DataPath("settings.json"), R"({"cs":1})");
        host.virtualTime = DateTime(town["UtcTick"].AsInt64(), DateTimeKind::Utc);
    }

    static Value Shipped(const std::string& sheet)
    {
        return ParseJson(Files::Read(fmt::format("{}/assets/definitions/{}.json", ProgramFolder(), sheet)).value());
    }

    static const Value* IdOf(const Value& row) { return row.Find("Id") ? row.Find("Id") : row.Find("ProductId"); }

    // The shipped table without the row of this id.
    std::function<void()> Hide(const std::string& sheet, const std::string& id)
    {
        return [=, this] {
            Value rows = Shipped(sheet);
            std::erase_if(rows.Items(), [&](const Value& row) { return *IdOf(row) == Value(id); });
            ASSERT_EQ(rows.Items().size(), Shipped(sheet).Items().size() - 1) << sheet << " " << id;
            WriteAsset(fmt::format("definitions/{}.json", sheet), PrintJson(rows));
        };
    }

    // The shipped table with a copy of one row under a new id.
    std::function<void()> AddCopy(const std::string& sheet, const std::string& of, const std::string& id)
    {
        return [=, this] {
            Value rows = Shipped(sheet);
            const auto row =
                std::ranges::find_if(rows.Items(), [&](const Value& row) { return *IdOf(row) == Value(of); });
            ASSERT_NE(row, rows.Items().end()) << sheet << " " << of;
            rows.Add(*row).Set("Id", id);
            WriteAsset(fmt::format("definitions/{}.json", sheet), PrintJson(rows));
        };
    }

    std::function<void()> Ship(const std::string& sheet)
    {
        return [=, this] { std::filesystem::remove(fmt::format("{}/definitions/{}.json", assetFolder.Path(), sheet)); };
    }

    // The file that the last write made.
    Value Written() { return ParseJson(Files::Read(SaveFiles::PathOf(SaveFiles::CurrentId())).value()); }

    static Value Live() { return ToValue(App::CurrentSaveData()); }
};

// Whatever the player owns or earned and the tables do not know stays out of play, written back as it was read at every
// save, until the tables know it again.
TEST_F(KeptItemsTest, AnItemWhoseIdTheTablesLackIsKeptInTheSaveUntilTheyKnowIt)
{
    struct Case {
        std::string name;
        // The tables that lack the item, then those that know it
        std::function<void()> lack, know;
        // Where the item stands in the file
        std::vector<Path> places;
        std::string warning;
        // What the player's town holds besides
        std::function<void(Value& town)> change = [](Value&) {};
    };
    const Case cases[] = {
        {"a factory with its production, queue and custom candy",
         Hide("Buildings", "Factory_Lollipop"),
         Ship("Buildings"),
         {{"Buildings", "7"}},
         "Save_1.dat keeping building 7 aside in the save until the tables know it: the tables lack Factory_Lollipop"},
        {"a held resource",
         Hide("Resources", "Donut"),
         Ship("Resources"),
         {{"ResourcesData", "Keys", "20"}, {"ResourcesData", "Amounts", "20"}},
         "keeping a resource of which 7 are held aside"},
        {"a custom candy of a factory",
         Hide("Products", "Caramel"),
         Ship("Products"),
         {{"Buildings", "9", "BuildingSave", "CustomCandies", "0"}},
         "keeping a custom candy of building 9 (Factory_Pastry) aside"},
        {"a queued product",
         Hide("Products", "MintThins"),
         Ship("Products"),
         {{"Buildings", "14", "BuildingSave", "Queue", "0"}},
         "keeping a product queued in building 14 (Factory_Chocolate) aside"},
        {"a product on the shelf",
         Hide("Products", "Cupcake"),
         Ship("Products"),
         {{"Buildings", "25", "BuildingSave", "Shelf", "0"}},
         "keeping a product on the shelf of building 25 (Factory_Cake) aside"},
        {"a skin that a minion wears",
         Hide("Skins", "Skin_ChefHat"),
         Ship("Skins"),
         {{"Minions", "Minions", "1", "Head"}},
         "keeping a skin that Nana Jr wears aside"},
        {"a removed blocker",
         Hide("Blockers", "Rock_01"),
         Ship("Blockers"),
         {{"RemovedBlockers", "1"}},
         "keeping a removed blocker aside"},
        // The town's streets and townspeople stand in its scene, which asks the tables for each.
        {"a townsperson's progress",
         [] {},
         AddCopy("Characters", "Posy", "Nell"),
         {{"Characters", "8"}},
         "keeping a townsperson's progress (3 hearts, 1 milestones, 5 jobs done) aside",
         [](Value& town) {
             Value nell = town["Characters"].Items().at(0);
             nell.Set("CharacterId", "Nell");
             nell.Set("Hearts", 3);
             nell.Set("MilestonesCompleted", 1);
             nell.Set("JobsCompleted", 5);
             town.Find("Characters")->Add(nell);
         }},
        {"a street's progress",
         [] {},
         AddCopy("CityPart", "SugarLane", "MarketRow"),
         {{"CityPartsSave", "1"}},
         "keeping a street's progress (1 milestones claimed) aside",
         [](Value& town) {
             town.Find("CityPartsSave")->Add(Value::Map({{"CityPartId", "MarketRow"}, {"MilestoneClaimed", 1}}));
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Value town = Town();
        row.change(town);
        Arrange(town);
        row.lack();
        Play("state");
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(row.warning)));
        for (const Path& place : row.places)
            EXPECT_NE(At(Live(), place), At(town, place)) << "in play: " << PrintJson(At(town, place));

        // Twice, so that both copies are written without it in play.
        Play("away 1");
        driver.Restart();
        Play("away 1");
        TakeWarnings();
        for (const Path& place : row.places)
            EXPECT_EQ(At(Written(), place), At(town, place));
        driver.Quit();

        row.know();
        Play("state");
        for (const Path& place : row.places)
            EXPECT_EQ(At(Live(), place), At(town, place));
        EXPECT_THAT(TakeWarnings(), IsEmpty());
        driver.Quit();
        Ship("CityPart")();
        Ship("Characters")();
    }
}

// A development export whose table of buildings is junk, read twice so that both copies are written, must not cost the
// town a building: with the shipped tables back, all of them stand again with what they were making and holding.
TEST_F(KeptItemsTest, ATownReadWithJunkTablesIsWholeOnceTheGoodOnesAreBack)
{
    ScriptedServer server;
    for (const auto& entry : std::filesystem::directory_iterator(ProgramFolder() + "/assets/definitions")) {
        const std::string sheet = entry.path().stem();
        const std::string rows = sheet == "Buildings" ? R"([{"Id":"x"}])" : PrintJson(Shipped(sheet));
        server.On(fmt::format("/export?action=get&sheet={}", sheet), {{rows}});
    }
    driver.Launched.Add(this, [&] { Configuration::Set("DefinitionsExportUrl", server.Url("/export")); });
    std::string scene = Files::Read(ProgramFolder() + "/assets/Scenes/App.yaml").value();
    const std::string shipped = "{Definitions: {}}";
    ASSERT_NE(scene.find(shipped), std::string::npos);
    scene.replace(scene.find(shipped), shipped.size(), "{Definitions: {LoadDefinitionsOnline: true}}");
    WriteAsset("Scenes/App.yaml", scene);

    const Value town = Town();
    Arrange(town);
    Play("state");
    EXPECT_TRUE(App::CurrentSaveData().Buildings.empty());
    const auto kept = TakeWarnings();
    EXPECT_EQ(
        std::ranges::count_if(kept, [](const std::string& line) { return line.find("keeping building") != line.npos; }),
        town["Buildings"].Items().size());
    EXPECT_THAT(kept,
                Contains(HasSubstr("keeping building 7 aside in the save until the tables know it: the tables lack "
                                   "Factory_Lollipop")));
    Play("away 1");
    driver.Restart();
    Play("away 1");
    EXPECT_EQ(Written()["Buildings"], town["Buildings"]);
    // A town without a kind of building has more trouble than its save's; here only what the save keeps counts.
    TakeWarnings();
    TakeErrors();
    driver.Quit();

    std::filesystem::remove(assetFolder.Path() + "/Scenes/App.yaml");
    Play("state");
    EXPECT_EQ(Live()["Buildings"], town["Buildings"]);
    EXPECT_EQ(Live()["ResourcesData"], town["ResourcesData"]);
    EXPECT_THAT(TakeWarnings(), Not(Contains(HasSubstr("aside"))));
}

} // namespace grellan
