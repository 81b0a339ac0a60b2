#include "framework/App.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/minions/MinionsManager.h"
#include "game/save/SaveFiles.h"
#include "game/save/VostrelGameSave.h"
#include "host/core/Files.h"
#include "host/data/Json.h"
#include "host/platform/Configuration.h"
#include "host/scene/Scene.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"
#include "world/grid/GridHelper.h"
#include "world/grid/GridManager.h"
#include "world/minions/Minion.h"

#include <filesystem>
#include <set>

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

    static int Amount(const Value& record, const std::string& resource)
    {
        const auto& keys = record["ResourcesData"]["Keys"].Items();
        const auto at = std::ranges::find(keys, Value(resource)) - keys.begin();
        return at < std::ssize(keys) ? record["ResourcesData"]["Amounts"].Items().at(at).AsInt() : -1;
    }

    static bool IsFree(int x, int z) { return App::GridManager().GetGridTile(Int3(x, 0, z))->IsFree(); }

    // No tile is under two buildings, and none under a building is free.
    static void ExpectEachOnGroundOfItsOwn()
    {
        std::set<std::int64_t> taken;
        for (const auto& building : App::CurrentSaveData().Buildings) {
            for (const Int3 cell : GridHelper::GetBuildingGrids(*building)) {
                EXPECT_TRUE(taken.insert(GridHelper::GridPositionToHash(cell)).second) << building->BuildingSave.DefId;
                EXPECT_FALSE(IsFree(cell.x, cell.z)) << building->BuildingSave.DefId;
            }
        }
    }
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

// A file written before a kept crop went to the player may hold one in the queue of a field, which has none: the crop
// is the player's, kept aside among what they hold while the tables lack it, and no later start warns of it.
TEST_F(KeptItemsTest, ACropQueuedInAFieldIsThePlayers)
{
    struct Case {
        std::string name, crop;
        std::string warning;
        // The tables that know the crop, from the second start on
        std::function<void()> know = [] {};
    };
    const Case cases[] = {
        {"a crop that the tables know", "Sugar",
         "Save_1.dat giving the player a product queued in building 3 (Field), which has no queue: Sugar"},
        {"a crop of a newer build", "Peppermint",
         "Save_1.dat keeping a product queued in building 3 (Field) aside in the save until the tables know it: the "
         "tables lack Peppermint, and the building has no queue, so it waits among the held resources",
         AddCopy("Resources", "Mint", "Peppermint")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Value town = Town();
        Value& field = town.Find("Buildings")->Items().at(3);
        ASSERT_EQ(field["BuildingSave"]["DefId"], Value("Field"));
        field.Find("BuildingSave")->Find("Queue")->Add(Value::Map({{"ProductId", row.crop}}));
        const int held = std::max(Amount(town, row.crop), 0);
        const auto queueOfField = [](const Value& record) {
            return record["Buildings"].Items().at(3)["BuildingSave"]["Queue"].Items();
        };
        Arrange(town);
        Play("state");
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(row.warning)));
        EXPECT_THAT(queueOfField(Live()), IsEmpty());

        // Twice, so that both copies are written without it in the queue.
        Play("away 1");
        driver.Restart();
        Play("away 1");
        EXPECT_THAT(TakeWarnings(), Not(Contains(HasSubstr("queued"))));
        EXPECT_THAT(queueOfField(Written()), IsEmpty());
        EXPECT_EQ(Amount(Written(), row.crop), held + 1);
        driver.Quit();

        row.know();
        Play("state");
        EXPECT_EQ(Amount(Live(), row.crop), held + 1);
        EXPECT_THAT(TakeWarnings(), IsEmpty());
        driver.Quit();
        Ship("Resources")();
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

// While the tables lack the jam factory, nothing is built or moved onto its tiles, and it comes back to them.
TEST_F(KeptItemsTest, AKeptBuildingHoldsItsGround)
{
    const Value town = Town();
    ASSERT_EQ(town["Buildings"].Items().at(18)["BuildingSave"]["DefId"], Value("Factory_Jam"));
    Arrange(town);
    Hide("Buildings", "Factory_Jam")();
    Play("look Tile_22_22\nwait 0.5");
    TakeWarnings();
    for (int x = 21; x <= 23; ++x) {
        for (int z = 21; z <= 23; ++z)
            EXPECT_FALSE(IsFree(x, z)) << x << ", " << z;
    }

    // A bench dropped there goes back to the list, unpaid.
    const int coins = Amount(Live(), "Coin");
    Play("tap ButtonBuildMenu\nwait 0.6\ntap ButtonDecoration\nwait 0.6\ndrag BuildList_Deco_Bench Tile_22_22\nwait 1");
    Play("expect screen.windows has UIBuildingsList\ntap ButtonClose\nwait 1");
    EXPECT_EQ(App::CurrentSaveData().Buildings.size(), 27);
    EXPECT_EQ(Amount(Live(), "Coin"), coins);

    // The bench that stands in the town is moved there and goes home.
    const Vec3 home = GameEvents::GetFirstBuildingById("Deco_Bench")->BuildingSave.Position;
    Play("look Tile_19_19\ncarry Deco_Bench Tile_22_22\nwait 1");
    EXPECT_EQ(GameEvents::GetFirstBuildingById("Deco_Bench")->BuildingSave.Position, home);
    ExpectEachOnGroundOfItsOwn();
    Play("away 1");
    driver.Quit();

    Ship("Buildings")();
    Play("wait 0.1");
    EXPECT_THAT(TakeWarnings(), Not(Contains(HasSubstr("aside"))));
    EXPECT_EQ(Live()["Buildings"], town["Buildings"]);
    ExpectEachOnGroundOfItsOwn();
}

// As a file written before kept buildings held their ground may have it: the later one waits in the save, where it
// holds its own ground, until the earlier one has moved off.
TEST_F(KeptItemsTest, ABuildingOnTheGroundOfAnotherWaitsAsideUntilItIsFree)
{
    Value town = Town();
    Value bench = town["Buildings"].Items().at(16);
    ASSERT_EQ(bench["BuildingSave"]["DefId"], Value("Deco_Bench"));
    bench.Find("BuildingSave")->Set("Position", Value::Map({{"x", 22.5}, {"y", 0.0}, {"z", 22.0}}));
    town.Find("Buildings")->Add(bench);
    Arrange(town);
    Play("look Tile_22_22\nwait 0.5");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Save_1.dat keeping building 28 aside in the save until its "
                                                      "ground is free: it stands on the ground of building 18 "
                                                      "(Factory_Jam)")));
    EXPECT_EQ(App::CurrentSaveData().Buildings.size(), 28);
    ExpectEachOnGroundOfItsOwn();

    Play("carry Factory_Jam Tile_22_27\nwait 0.5\ntap PlacementControls/ButtonOk\nwait 1");
    EXPECT_EQ(GameEvents::GetFirstBuildingById("Factory_Jam")->BuildingSave.Position, Vec3(22, 0, 27));
    EXPECT_FALSE(IsFree(22, 22));
    EXPECT_FALSE(IsFree(23, 22));
    EXPECT_TRUE(IsFree(21, 22));
    Play("away 1");
    EXPECT_EQ(Written()["Buildings"].Items().at(28), bench);

    driver.Restart();
    Play("wait 0.1");
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    EXPECT_EQ(Live()["Buildings"].Items().at(28), bench);
    ExpectEachOnGroundOfItsOwn();
}

// A blocker marks its cells after the buildings: one that a file put partly under it leaves it them when it moves.
TEST_F(KeptItemsTest, ABlockerKeepsTheCellsThatABuildingUnderItLeaves)
{
    Value town = Town();
    Value& jam = town.Find("Buildings")->Items().at(18);
    ASSERT_EQ(jam["BuildingSave"]["DefId"], Value("Factory_Jam"));
    jam.Find("BuildingSave")->Set("Position", Value::Map({{"x", 19.0}, {"y", 0.0}, {"z", 21.0}}));
    Arrange(town);
    Play("look Tile_20_20\nwait 0.5");
    const auto state = [](int x, int z) { return App::GridManager().GetGridTile(Int3(x, 0, z))->State; };
    EXPECT_EQ(state(19, 22), GridTileState::Blocker);
    Play("carry Factory_Jam Tile_22_22\nwait 0.5\ntap PlacementControls/ButtonOk\nwait 1");
    ASSERT_EQ(GameEvents::GetFirstBuildingById("Factory_Jam")->BuildingSave.Position, Vec3(22, 0, 22));
    EXPECT_EQ(state(18, 22), GridTileState::Blocker);
    EXPECT_EQ(state(19, 22), GridTileState::Blocker);
    EXPECT_TRUE(IsFree(20, 22));
    ExpectEachOnGroundOfItsOwn();
}

// The hat that the tables lack goes to the wardrobe once its minion wears another, as undressing puts it there.
TEST_F(KeptItemsTest, AKeptSkinGoesToTheWardrobeWhenItsMinionWearsAnother)
{
    const Value town = Town();
    ASSERT_EQ(Amount(town, "Skin_ChefHat"), 0);
    Arrange(town);
    Hide("Skins", "Skin_ChefHat")();
    Play("wait 0.1");
    TakeWarnings();
    const auto& minions = App::MinionsManager().Minions();
    const auto nana = std::ranges::find_if(minions, [](const auto& minion) { return minion->Save->Name == "Nana Jr"; });
    ASSERT_NE(nana, minions.end());
    ASSERT_TRUE(App::MinionsManager().BuyAndEquipSkin(**nana, App::Definitions().GetSkinDefinition("Skin_Bow")));
    Play("away 1");
    EXPECT_EQ(Written()["Minions"]["Minions"].Items().at(1)["Head"], Value("Skin_Bow"));
    EXPECT_EQ(Amount(Written(), "Skin_ChefHat"), 1);
    driver.Quit();

    Ship("Skins")();
    Play("wait 0.1");
    EXPECT_EQ(Amount(Live(), "Skin_ChefHat"), 1);
}

// A spent tree whose fruit the tables lack is cleared; the fruit is the player's, kept aside like any they hold.
TEST_F(KeptItemsTest, KeptFruitOfAClearedTreeIsThePlayers)
{
    Value town = Town();
    Value& tree = town.Find("Buildings")->Items().at(21);
    ASSERT_EQ(tree["BuildingSave"]["DefId"], Value("Tree"));
    tree.Find("BuildingSave")->Set("ProductionLimitLeft", 0);
    tree.Find("BuildingSave")->Set("Queue", Value::List());
    const int cherries = Amount(town, "Cherry");
    Arrange(town);
    Hide("Products", "Cherry")();
    Play("look Tile_13_3\nwait 0.5\ntap Built/Tree\nwait 1\nexpect screen.windows has UIWindowTreeRemove");
    Play("drag Tool Built/Tree\nwait 6\naway 1");
    // The other trees have nothing to grow without the table's fruit.
    TakeErrors();
    TakeWarnings();
    EXPECT_EQ(App::CurrentSaveData().Buildings.size(), 27);
    EXPECT_EQ(Amount(Written(), "Cherry"), cherries + 1);
    driver.Quit();

    Ship("Products")();
    Play("wait 0.1");
    EXPECT_EQ(Amount(Live(), "Cherry"), cherries + 1);
}

// The town forgets no clearing for want of a row: the bush stays gone, and nothing is left of it to tap.
TEST_F(KeptItemsTest, ARemovedBlockerThatTheTablesLackStaysRemoved)
{
    const Value town = Town();
    Arrange(town);
    Hide("Blockers", "Bush_02")();
    Play("wait 0.5");
    EXPECT_FALSE(Scene::Root().Find("Bush_02"));
    EXPECT_EQ(Live()["RemovedBlockers"], town["RemovedBlockers"]);
    Play("away 1");
    EXPECT_EQ(Written()["RemovedBlockers"], town["RemovedBlockers"]);
    EXPECT_THAT(TakeWarnings(), Not(Contains(HasSubstr("blocker"))));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace grellan
