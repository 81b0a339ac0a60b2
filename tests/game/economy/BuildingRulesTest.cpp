/*
 * Plays buildings through the rules: construction, orders, queue, shelf, claims, removal and
 * absence. A test puts up buildings with Construct, fills the first one with Order, lets time go
 * by with Pass or RestartRules, and then reads the save or the recorded claims. The later tests
 * change the tables or the save between two starts. They check that what the tables do not know
 * leaves play but stays in the save, and where it goes once its place is taken or the tables know
 * it again.
 */
#include "framework/prices/EventResourceClaimed.h"
#include "framework/time/TimeManager.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingManager.h"
#include "game/save/VostrelGameSave.h"
#include "host/core/Clock.h"
#include "support/RulesTest.h"

namespace grellan {

namespace {

// The scene holds just the grid, the build limits and the manager. Built and InHand are named
// twice, as the manager's containers and as its children, and the names have to agree.
constexpr char Town[] = R"(/Grid: {GridManager: {}}
/Limits: {PlayerBuildCountLimitBehaviour: {}}
/Buildings: {BuildingManager: {Container: Built, ContainerConstruction: InHand}, /Built: {}, /InHand: {}})";

class BuildingRules : public RulesTest {
protected:
    // The rows differ in what the tests need. The Jar has a queue, several shelf places and a
    // reward for its construction. The Tree produces by itself and has a fixed yield. The Field
    // has no queue at all. Limit -1 stands for no limit.
    static constexpr char Buildings[] = R"([
        {Id: Jar, PrefabPath: Test, PrefabName: Box, Ui: Building, Limit: 1, ProductionSlots: 1, QueueSlots: 3,
         ShelfSlots: 3, BuildDuration: 10, ResourceRewardId: Xp, ResourceRewardAmount: 7},
        {Id: Tree, PrefabPath: Test, PrefabName: Box, Ui: Tree, Limit: -1, AutomaticProduction: true,
         ProductionAmount: 2, ProductionSlots: 1, QueueSlots: 1, ShelfSlots: 1},
        {Id: Field, PrefabPath: Test, PrefabName: Box, Ui: Field, Limit: 9, ProductionSlots: 1, ShelfSlots: 1}])";

    BuildingRules()
    {
        // All three rows point to this one prefab, which carries nothing but the behaviour.
        WriteAsset("Test/Box.yaml", "BuildingBehaviourData: {}");
        SetTable("Buildings", Buildings);
        SetTable("Products", R"([
            {ProductId: Jam, BuildingId: Jar, CraftTime: 60, ProductAmount: 2, XpValue: 5, InputResource1Id: Coin,
             InputResource1Amount: 3},
            {ProductId: Milk, BuildingId: Tree, CraftTime: 30, ProductAmount: 1},
            {ProductId: Sugar, BuildingId: Field, CraftTime: 15, ProductAmount: 1}])");
        SetTable("PlayerLevel", "[{Level: 1, Xp: 100, MaxFieldCount: 2}]");
        StartRules(Town);
        GameEvents::ResourceClaimed.Add(this,
                                        [this](const auto& claim) { claims.push_back(claim->PriceList.Prices()); });
    }

    static const BuildingDefinition& Row(std::string_view id) { return App::Definitions().GetBuildingDefinition(id); }
    static const ProductDefinition& Jam() { return App::Definitions().GetProductDefinition("Jam"); }
    // Looks the building up on each call. Tests call it again after a restart instead of keeping a
    // reference from before. At least one building has to be in play.
    static BuildingBehaviour& First() { return *Saved().Buildings.front()->BuildingBehaviour; }

    // Each on ground of its own
    static BuildingBehaviour& Construct(std::string_view id, int level = 0)
    {
        // Places stand 2 apart by the number of buildings so far: the first at x = 0, the third at
        // x = 4.
        const Vec3 place(2.0f * static_cast<float>(Saved().Buildings.size()), 0, 0);
        const auto building = BuildingData::CreateNewBuilding(Row(id), place, NoRotation);
        // Written straight into the save, so no upgrade has to be paid for. The level decides how
        // many orders fit: at level 1 the Jar takes two, at level 3 four.
        building->BuildingSave.Level = level;
        return *building->BuildingBehaviour;
    }

    static void Order(int count)
    {
        // The ASSERT leaves only this helper and not the test that called it, so a refused order
        // is reported while the test runs on.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(First().AddProduct(Jam()));
    }

    void Pass(double seconds)
    {
        // The clock has to move first; only then are the tasks that have fallen due run, without
        // waiting for a frame.
        Clock::Skip(seconds);
        App::Time().CheckRunningTasks();
    }

    static double SecondsLeft() { return First().Save().Production.front()->DurationLeft().TotalSeconds(); }

    // One entry for each claim event with its whole list of prices, so a single claim of two goods
    // can be told from two claims.
    std::vector<std::vector<Price>> claims;
};

TEST_F(BuildingRules, OrdersFillTheSlotThenTheQueueUpToThePlaces)
{
    auto& jar = Construct("Jar", 1);
    Order(2);
    // One Jam is in the slot and one in the queue, and level 1 has no more places. Once the pack
    // is bought, the same order goes through.
    EXPECT_FALSE(jar.AddProduct(Jam()));
    EXPECT_EQ(jar.Save().Queue.size(), 1);
    // The end covers the queue too: 60 s for the Jam in the slot and 60 s for the one behind it.
    EXPECT_NEAR((App::BuildingManager().GetLatestBuildingProductionEndDateTime() - Clock::Now()).TotalSeconds(), 120,
                0.1);

    Saved().BeginnersPackBought = true;
    EXPECT_TRUE(jar.AddProduct(Jam()));
}

TEST_F(BuildingRules, OnlyADirectStartReportsMissingInputs)
{
    int reports = 0;
    GameEvents::MaterialMissing.Add(this, [&] { ++reports; });
    auto& jar = Construct("Jar");
    App::Resources().RemoveResource("Coin", 8);
    // Both ways refuse the order, but queueing does so silently. Only AddProduct raises the event
    // about missing material.
    EXPECT_FALSE(jar.AddToQueueSlot(Jam()));
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(jar.AddProduct(Jam()));
    EXPECT_EQ(reports, 1);
}

TEST_F(BuildingRules, ClaimsPayTheYieldAndCancellingRefundsTheInputs)
{
    auto& jar = Construct("Jar", 1);
    Order(2);
    // The first Jam is in the slot, so index 0 of the queue is the second one. The speed-up then
    // finishes the first.
    jar.RemoveQueueProduct(nullptr, 0);
    jar.BuildingData->SpeedUp();
    Frames(2);
    jar.ClaimShelfProduct(nullptr, 0);
    // The cancelled order gives back the 3 coins that it took. The claim pays the amount of 2 and
    // the 5 Xp of the product in one event.
    EXPECT_EQ(claims, (std::vector<std::vector<Price>>{{{"Coin", 3}}, {{"Jam", 2}, {"Xp", 5}}}));

    // Queue and shelf are empty by now. Each call logs an error and pays nothing, so a repeated
    // click cannot be paid twice.
    jar.RemoveQueueProduct(nullptr, 0);
    jar.ClaimShelfProduct(nullptr, 0);
    EXPECT_EQ(TakeErrors().size(), 2);
    EXPECT_EQ(claims.size(), 2);
}

TEST_F(BuildingRules, AnAbsenceIsCaughtUpProductByProduct)
{
    Construct("Jar", 4);
    Order(4);
    RestartRules(150);
    // The Jams run one after the other, 60 s each: after 150 s two are done and the third has 30 s
    // left.
    EXPECT_EQ(First().Save().Shelf.size(), 2);
    EXPECT_NEAR(SecondsLeft(), 30, 1);

    // The full shelf stalls the last one until there is room, and it starts only then.
    RestartRules(3600);
    // An hour would be enough for all four, but the shelf has three places. The last Jam sits in
    // the slot without a task, and the time away does not count for it: after the claim it still
    // needs its full 60 s.
    EXPECT_EQ(First().Save().Shelf.size(), 3);
    EXPECT_FALSE(First().BuildingData->IsProducing());
    EXPECT_FALSE(First().Save().Production.front()->Task);
    First().ClaimShelfProduct(nullptr, 0);
    EXPECT_NEAR(SecondsLeft(), 60, 0.1);
}

TEST_F(BuildingRules, ATreeGivesItsHarvestsAndNoMoreHoweverOftenTheGameRestarts)
{
    Construct("Tree");
    int harvests = 0;
    // The four visits leave time for more than two harvests at 30 s each, so it is the
    // ProductionAmount of 2 that stops the tree. What is left is kept in the save, and a restart
    // must not fill it up again.
    for (int visit = 0; visit < 4; ++visit) {
        RestartRules(10);
        Pass(30);
        if (First().HaveProductInShelf()) {
            First().ClaimShelfProduct(First().Save().Shelf.front(), Vec3(0));
            ++harvests;
        }
    }
    EXPECT_EQ(harvests, 2);
    EXPECT_EQ(First().Save().ProductionLimitLeft, 0);
}

TEST_F(BuildingRules, AConstructionWaitsForItsClaimAndPaysOnce)
{
    const auto jar = Construct("Jar").BuildingData;
    // Refused while the 10 s of building still run. After 11 s the building goes on counting as
    // under construction until it is claimed, and only the first claim pays the 7 Xp.
    EXPECT_FALSE(jar->CompleteConstruction());
    Pass(11);
    EXPECT_TRUE(jar->IsConstructing());
    EXPECT_TRUE(jar->CompleteConstruction());
    EXPECT_FALSE(jar->CompleteConstruction());
    EXPECT_EQ(claims, (std::vector<std::vector<Price>>{{{"Xp", 7}}}));
}

TEST_F(BuildingRules, LimitsFollowWhatStandsInTheTown)
{
    auto& jar = Construct("Jar");
    // A building counts against its limit from the moment it is placed, while still under
    // construction. Removing it frees the place at once.
    EXPECT_FALSE(GameEvents::IsBuildingLimitOk(Row("Jar")));
    jar.Remove();
    EXPECT_TRUE(GameEvents::IsBuildingLimitOk(Row("Jar")));
    EXPECT_TRUE(Saved().Buildings.empty());

    Construct("Tree");
    Construct("Field");
    // The player's level allows two fields, which is stricter than the Limit of 9 in the row. One
    // field leaves room and the second uses it up.
    EXPECT_TRUE(GameEvents::IsBuildingLimitOk(Row("Field")));
    Construct("Field");
    RestartRules();
    // After a restart the count has to be built up again from the saved buildings.
    EXPECT_EQ(GameEvents::GetBuildingBuiltCount(Row("Field")), 2);
    EXPECT_FALSE(GameEvents::IsBuildingLimitOk(Row("Field")));
    EXPECT_TRUE(GameEvents::IsBuildingLimitOk(Row("Tree")));
}

// As after a change of the tables: the town goes on without what they lack, says so, and keeps it for when they know
// it again.
TEST_F(BuildingRules, ASavedIdWithoutARowIsKeptOutOfPlayAndNamed)
{
    // The Jar loses only the item on its shelf, while the Tree without an id is left out as a
    // whole.
    Construct("Jar").Save().Shelf.push_back(std::make_shared<ProductSave>(ProductSave{"Sherbet"}));
    Construct("Tree").Save().DefId.clear();
    Restart();
    EXPECT_EQ(TryStartRules(Town), std::nullopt);
    const auto warnings = TakeWarnings();
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(
                              "keeping a product on the shelf of building 0 (Jar) aside in the save")));
    EXPECT_THAT(warnings, testing::Contains(testing::EndsWith("keeping building 1 aside in the save until the tables "
                                                              "know it: its id is empty")));
    ASSERT_EQ(Saved().Buildings.size(), 1);
    EXPECT_TRUE(Saved().Buildings[0]->BuildingSave.Shelf.empty());
    EXPECT_EQ(Saved().Buildings[0]->UsedSlotsCount(), 0);

    Restart();
    // Now the Jar is left out as well, together with the Sherbet already set aside in it. The next
    // start has to bring both back, so nothing may be lost over two starts.
    SetTable("Buildings", "[]");
    EXPECT_EQ(TryStartRules(Town), std::nullopt);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("building 0 aside in the save until the tables "
                                                                     "know it: the tables lack Jar")));
    EXPECT_TRUE(Saved().Buildings.empty());

    Restart();
    SetTable("Buildings", Buildings);
    SetTable("Products", "[{ProductId: Sherbet, BuildingId: Jar, CraftTime: 60, ProductAmount: 1}]");
    EXPECT_EQ(TryStartRules(Town), std::nullopt);
    // The building with the empty id is still set aside, since no row can match it. Only the
    // message about ids that the tables lack must be gone.
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("the tables lack"))));
    ASSERT_EQ(Saved().Buildings.size(), 1);
    EXPECT_EQ(Saved().Buildings[0]->UsedSlotsCount(), 1);
    EXPECT_EQ(First().Save().Shelf.at(0)->ProductId, "Sherbet");
}

// Its slot is free for play meanwhile; once the slot is taken, the product waits at the head of the queue.
TEST_F(BuildingRules, AProductBeingMadeThatTheTablesLackGoesBackToItsSlotOrTheQueue)
{
    Construct("Jar");
    // The product is written into the slot by hand, because an order can only start what the
    // tables know.
    Production& slot = *First().Save().Production.front();
    slot.Empty = false;
    slot.Product.ProductId = "Sherbet";
    RestartRules();
    EXPECT_FALSE(First().BuildingData->IsProducing());
    // Reads the first product of a Production list in a snapshot. There the product sits one level
    // deeper than in the queue, whose entries hold the ProductId themselves.
    const auto product = [](const Value& building, const char* list) {
        return building["BuildingSave"][list].Items().at(0)["Product"]["ProductId"];
    };
    // In play the slot is free, yet the snapshot still writes the kept product into it.
    EXPECT_EQ(product(App::GameSave().Snapshot()["Buildings"].Items().at(0), "Production"), Value("Sherbet"));

    Order(1);
    const Value building = App::GameSave().Snapshot()["Buildings"].Items().at(0);
    // The new Jam owns the slot now, so the snapshot moves the kept product to the queue.
    EXPECT_EQ(product(building, "Production"), Value("Jam"));
    EXPECT_EQ(building["BuildingSave"]["Queue"].Items().at(0)["ProductId"], Value("Sherbet"));

    Restart();
    SetTable("Products", R"([{ProductId: Jam, BuildingId: Jar, CraftTime: 60, ProductAmount: 2},
                             {ProductId: Sherbet, BuildingId: Jar, CraftTime: 60, ProductAmount: 1}])");
    EXPECT_EQ(TryStartRules(Town), std::nullopt);
    ASSERT_EQ(First().Save().Queue.size(), 1);
    EXPECT_EQ(First().Save().Queue.front()->ProductId, "Sherbet");
    EXPECT_EQ(First().Save().Production.front()->Product.ProductId, "Jam");
}

// The town fills the slot and the queue meanwhile: the kept product waits behind the queue, in the save, and the queue
// in play never holds more than it has room for.
TEST_F(BuildingRules, AKeptProductThatFindsTheQueueFullWaitsForRoom)
{
    Construct("Jar", 3);
    Production& slot = *First().Save().Production.front();
    slot.Empty = false;
    slot.Product.ProductId = "Sherbet";
    RestartRules();
    // Four Jams take 4 * 3 = 12 coins. One goes into the slot and three fill the queue.
    Hold("Coin", 12);
    Order(4);
    const auto queueOf = [](const Value& save) {
        std::vector<std::string> queue;
        for (const Value& product : save["Buildings"].Items().at(0)["BuildingSave"]["Queue"].Items())
            queue.push_back(product["ProductId"].AsText());
        return queue;
    };
    // The saved queue may be longer than the queue in play: three places are taken, and the kept
    // product is written as a fourth entry.
    EXPECT_THAT(queueOf(App::GameSave().Snapshot()), testing::ElementsAre("Jam", "Jam", "Jam", "Sherbet"));

    Restart();
    SetTable("Products", R"([{ProductId: Jam, BuildingId: Jar, CraftTime: 60, ProductAmount: 2},
                             {ProductId: Sherbet, BuildingId: Jar, CraftTime: 60, ProductAmount: 1}])");
    EXPECT_EQ(TryStartRules(Town), std::nullopt);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(
                                    "keeping a product queued in building 0 (Jar) aside in the save until its queue "
                                    "has room: the queue has room for 3")));
    // Knowing the product again is not enough. It stays out of play while the queue is full, and
    // the next snapshot still has to contain it.
    EXPECT_EQ(First().Save().Queue.size(), 3);
    EXPECT_THAT(queueOf(App::GameSave().Snapshot()), testing::ElementsAre("Jam", "Jam", "Jam", "Sherbet"));

    // Once the queue has moved on, the product is in it.
    Pass(61);
    // The 61 s finish the Jam in the slot, and the queue moves up by one. The kept product takes
    // the free place at this start.
    RestartRules();
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("aside"))));
    ASSERT_EQ(First().Save().Queue.size(), 3);
    EXPECT_EQ(First().Save().Queue.back()->ProductId, "Sherbet");
}

// A field has no queue to wait in: once it is sown again, the crop that the tables lack is the player's, as it is when
// the field goes.
TEST_F(BuildingRules, AKeptCropWhoseFieldIsSownAgainIsThePlayers)
{
    Construct("Field");
    Production& slot = *First().Save().Production.front();
    slot.Empty = false;
    slot.Product.ProductId = "Mint";
    RestartRules();
    ASSERT_TRUE(First().AddProduct(App::Definitions().GetProductDefinition("Sugar")));
    const Value written = App::GameSave().Snapshot();
    EXPECT_THAT(written["Buildings"].Items().at(0)["BuildingSave"]["Queue"].Items(), testing::IsEmpty());
    // The saved resources are two parallel lists, so the position of Mint in Keys gives its amount
    // in Amounts. The check between them keeps the position within the list when Mint is absent.
    const auto& held = written["ResourcesData"]["Keys"].Items();
    const auto mint = std::ranges::find(held, Value("Mint")) - held.begin();
    ASSERT_LT(mint, std::ssize(held));
    EXPECT_EQ(written["ResourcesData"]["Amounts"].Items().at(mint), Value(1));
}

TEST_F(BuildingRules, ABuildingSavedWithoutItsSlotsGetsThemBack)
{
    Construct("Jar");
    Construct("Tree");
    for (const auto& building : Saved().Buildings)
        building->BuildingSave.Production.clear();
    // The start has to make the missing slots again. Without one the Jar could not take the order,
    // and the Tree could not begin its 30 s by itself.
    RestartRules();
    Order(1);
    EXPECT_TRUE(First().BuildingData->IsProducing());

    Pass(30);
    EXPECT_TRUE(Saved().Buildings.back()->BuildingBehaviour->HaveProductInShelf());
}

TEST_F(BuildingRules, ABuildingSavedPastItsLevelsStandsAtTheNearestEnd)
{
    // The two levels lie past both ends. With the largest int, a sum such as level + 1 would
    // overflow, so the level has to be brought into range before anything counts with it.
    Construct("Jar", std::numeric_limits<int>::max());
    Construct("Tree", -3);
    RestartRules();
    const auto& buildings = Saved().Buildings;
    EXPECT_EQ(buildings.front()->BuildingSave.Level, buildings.front()->MaxUpgradeLevel());
    EXPECT_FALSE(buildings.front()->IsUpgradable());
    EXPECT_EQ(buildings.back()->BuildingSave.Level, 0);
    EXPECT_EQ(buildings.back()->SlotsCount(), 1);
}

} // namespace

} // namespace grellan
