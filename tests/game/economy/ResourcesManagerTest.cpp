/*
 * Checks the player's stock: the storage limit, the range of amounts, the gem reports and the
 * product held most. The fixture starts with a storage of 50 and records two events as they are
 * raised. Tests compare these records with the amounts held, so a change announced in vain shows
 * up.
 */
#include "framework/prices/EventResourceClaimed.h"
#include "support/RulesTest.h"

namespace grellan {

using namespace testing;

class ResourcesManagerTest : public RulesTest {
protected:
    ResourcesManagerTest()
    {
        SetTable("Resources", R"([{Id: Coin}, {Id: Gem}, {Id: Xp}, {Id: Milk, ResourceType: raw, Storage: true},
            {Id: Jam, ResourceType: product, Storage: true}, {Id: Pie, ResourceType: product, Storage: true}])");
        SetTable("BuildingUpgrades", R"([{BuildingId: Storage, Level: 0, AttributeValue: 50},
                                         {BuildingId: Storage, Level: 1, AttributeValue: 80}])");
        SetNewPlayer("{Buildings: [{BuildingSave: {DefId: Storage}}]}");
        StartRules();
        GameEvents::ResourceChanged.Add(this, [this](const std::string& id) { changed.push_back(id); });
        GameEvents::GemsChanged.Add(this, [this](int gems, const std::string& object, int, const std::string& action) {
            reports.push_back(fmt::format("{} {} {}", gems, object, action));
        });
    }

    static ResourcesManager& Resources() { return App::Resources(); }

    std::vector<std::string> changed, reports;
};

TEST_F(ResourcesManagerTest, GoodsAreCappedByTheStorageUnlessOverridden)
{
    Resources().AddResource("Jam", 48, false);
    Resources().AddResource("Milk", 5, false);
    // 48 of 50 are taken, so 2 of the 5 fit. The next 5 find no room and must raise no change,
    // which is why Milk is listed once. Coins have no Storage flag and escape the limit.
    EXPECT_EQ(Held("Milk"), 2);
    Resources().AddResource("Milk", 5, false);
    Resources().AddResource("Coin", 5, false);
    EXPECT_THAT(changed, ElementsAre("Jam", "Milk", "Coin"));
    EXPECT_EQ(Held("Coin"), 15);

    Resources().AddResource("Milk", 5, true);
    EXPECT_EQ(Resources().GetResourcesCount(), 55);
    EXPECT_FALSE(Resources().HaveFreeCapacity(0));

    Saved().Buildings[0]->BuildingSave.Level = 1;
    EXPECT_TRUE(Resources().HaveFreeCapacity(25));
    EXPECT_FALSE(Resources().HaveFreeCapacity(26));
}

TEST_F(ResourcesManagerTest, AmountsStayBetweenZeroAndTheLargestInt)
{
    constexpr int Most = std::numeric_limits<int>::max();
    // Without an entry for Milk even 0 is not had; taking 3 from nothing leaves an entry of 0, not
    // -3.
    EXPECT_FALSE(Resources().HasResourceAmount("Milk", 0));
    Resources().RemoveResource("Milk", 3);
    EXPECT_TRUE(Resources().HasResourceAmount("Milk", 0));
    EXPECT_EQ(Held("Milk"), 0);

    Give("Coin", Most);
    EXPECT_EQ(Held("Coin"), Most);

    Give("Milk", Most);
    Give("Jam", Most);
    EXPECT_EQ(Resources().GetResourcesCount(), Most);
    EXPECT_FALSE(Resources().HaveFreeCapacity(1));
}

TEST_F(ResourcesManagerTest, GemsAreReportedOncePerClaim)
{
    // amountTogether carries the sum of the whole claim: ten icons of 3 give a single report of
    // 30, and two removals of 2 give one of -4. The added 0 that names an action is reported, the
    // bare removal of 0 is not.
    EventResourceClaimed claim{.objDefId = "Posy", .actionType = "job_reward", .amountTogether = 30};
    for (int icon = 0; icon < 10; ++icon)
        Resources().AddResource("Gem", 3, false, claim);
    claim.amountTogether = 4;
    Resources().RemoveResource("Gem", 2, claim);
    Resources().RemoveResource("Gem", 2, claim);
    Resources().PriceRemove({"Gem", 6}, "Crown", 0, "buy_skin");
    Resources().AddResource("Gem", 0, false, "Gift", 0, "nothing");
    Resources().RemoveResource("Gem", 0);
    Give("Coin", 1);

    EXPECT_EQ(Held("Gem"), 20);
    EXPECT_THAT(reports,
                ElementsAre("30 Posy job_reward", "-4 Posy job_reward", "-6 Crown buy_skin", "0 Gift nothing"));
}

TEST_F(ResourcesManagerTest, TheProductHeldMostIsTheFirstOfEquals)
{
    Give("Milk", 30);
    // Milk is raw and does not count, so the result is an entry with an empty name, not null.
    // Later Pie beats Jam at 9 each because it was received first, whatever the table's order.
    EXPECT_EQ(Saved().ResourcesData.GetHighestCountProduct()->Resource, "");
    Give("Pie", 9);
    Give("Jam", 9);
    EXPECT_EQ(Saved().ResourcesData.GetHighestCountProduct()->Resource, "Pie");
}

} // namespace grellan
