/*
 * Starts the rules on the game's real tables and checks how rows of different tables fit together:
 * references, assets, unlock levels, prices and rewards. The fixture starts the rules while its
 * members are being initialised, so every test begins with the definitions, the unlocks, the
 * tables and the top level at hand. The tests then loop over rows, mostly with EXPECT, so that one
 * run can list many bad rows, and they add the row's id or level to the message. ASSERT stands
 * where the lines after it could not run on a bad value.
 */
#include "host/core/Lists.h"
#include "host/core/Strings.h"
#include "host/data/Json.h"
#include "support/RulesTest.h"

#include <set>

namespace grellan {

using namespace testing;

namespace {

// What the windows have widgets for
constexpr std::size_t MostJobConditions = 3;
constexpr std::size_t MostUnlocks = 6;
constexpr std::size_t MostRecipes = 6;
constexpr std::size_t MostUpgradeCosts = 3;
constexpr std::size_t MostQuestConditions = 3;
constexpr std::size_t VendorGifts = 6;

// Both the number of slots that the market must have and the highest Slot that a row may name.
constexpr int MarketSlots = 6;
// These three are the last levels that the upgrade chains must reach. Raising one here asks for
// rows up to the new level in the table of upgrades.
constexpr int MostBuckets = 7;
constexpr int TopStorageLevel = 9;
constexpr int TopFactoryLevel = 4;

} // namespace

// Holds the game's own tables to what the rules take for granted. docs/content.md gives the reasons.
class ShippedTables : public RulesTest {
protected:
    ShippedTables() : RulesTest(Tables::Shipped) {}

    const ProductDefinition& Product(std::string_view id) { return definitions.GetProductDefinition(id); }

    // Sums amount times CoinValue, so 2 of a good worth 5 and 1 of a good worth 20 make 30. An
    // empty list is worth 0. Each id in the list needs a product row to take the value from.
    int Worth(const PriceList& goods)
    {
        int coins = 0;
        for (const Price& price : goods)
            coins += price.Amount * Product(price.Resource).CoinValue;
        return coins;
    }

    // Everything that play pays out without gems being spent.
    std::set<std::string> Earnable() const
    {
        std::set<std::string> ids;
        const auto add = [&](const auto& prices) {
            for (const Price& price : prices)
                ids.insert(price.Resource);
        };
        // Only jobs that can come again and still run at the top level count. A reward that dries
        // up on the way could leave a later upgrade unpayable.
        for (const auto& job : data.Jobs) {
            if (!job.OneTime && job.LevelTo >= topLevel)
                add(job.ExtraRewards);
        }
        // Goods sold for anything but coins are left out, since what they cost might have to be
        // bought with gems.
        for (const auto& item : data.MarketResources) {
            if (item.CostResource == "Coin" && item.IsOfferedAt(topLevel))
                ids.insert(item.Resource);
        }
        return ids;
    }

    static void ExpectAsset(const std::string& path, const char* extension)
    {
        EXPECT_TRUE(AssetStore::Exists(path + extension)) << path << extension << " is missing";
    }

    // The comma runs StartRules before the definitions are fetched. Members are initialised in the
    // order of their declaration, so this one has to stay first: the ones below read what the
    // start has loaded.
    Definitions& definitions = (StartRules(), App::Definitions());
    PlayerUnlockBehaviour& unlocks = App::PlayerUnlockBehaviour();
    DefinitionsData& data = definitions.GetDefinitions();
    // The number of rows stands for the highest level, which is right only while the levels run
    // from 1 without a gap.
    const int topLevel = Count(data.PlayerLevels);
};

TEST_F(ShippedTables, HaveOnlyKnownColumnsAndResourceIds)
{
    // These are the warnings from the start in the fixture, for example about a colour that cannot
    // be read.
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    // The row type arrives as a template parameter, so the raw JSON of each sheet can be converted
    // to its own type once more. The loaded rows are not used, as they do not show which columns
    // the JSON has.
    data.ForEachTable([&]<class Row>(std::string_view sheet, std::vector<Row>&) {
        SCOPED_TRACE(sheet);
        const Value rows = ParseJson(*AssetStore::ReadFile(fmt::format("definitions/{}.json", sheet)));
        std::set<std::string> ids;
        for (const Value& row : rows.Items()) {
            EXPECT_NO_THROW(FromValue<Row>(row)) << PrintJson(row);
            // Rows of gem costs share an Id by design, as each step of a price is a row of its
            // own. Ids that are numbers are passed over here.
            if (row["Id"].IsText() && !std::same_as<Row, GemCostDefinition>) {
                EXPECT_TRUE(ids.insert(row["Id"].AsText()).second) << "repeated: " << PrintJson(row);
            }
            for (const auto& [column, value] : row.Entries()) {
                const auto mentions = [&](const char* word) { return column.find(word) != std::string::npos; };
                // A column counts as a reference to a resource if its name holds Id together with
                // Cost, Reward or Resource, as RemoveCost1Id and InputResource1Id do. A new column
                // that points to a resource is checked only if its name follows this pattern.
                if (mentions("Id") && (mentions("Cost") || mentions("Reward") || mentions("Resource"))) {
                    EXPECT_TRUE(data.FindResource(value.AsText())) << column << " of " << PrintJson(row);
                }
            }
        }
    });
    // The save that the fixture starts with already has buildings in it, and each of them needs a
    // row.
    for (const auto& building : Saved().Buildings)
        EXPECT_NO_THROW(definitions.GetBuildingDefinition(building->BuildingSave.DefId));
    // These ids are written out by hand because no column of a table refers to them, so the loop
    // above cannot notice that one is gone.
    for (const char* id : {"BucketRefresh", "BucketAdRefresh", "BucketRefreshGemCost", "MarketRefresh",
                           "CharacterFactoryJob", "HeartRewardDelayMin", "HeartRewardDelayMax", "MaxHeartsPerCharacter",
                           "MinionCoins", "JobRefreshLevel", "JobRefreshCooldown", "Building", "Ecolab", "Decoration"})
        EXPECT_NO_THROW(definitions.GetVariableDefinition(id)) << id;
    EXPECT_NO_THROW(definitions.GetBlockerDefinition("Tree"));
}

TEST_F(ShippedTables, NameAssetsThatExist)
{
    for (const auto& resource : data.Resources) {
        ExpectAsset(resource.Icon, ".svg");
        // A resource used in custom products needs both looks, so an empty name is looked up as
        // well and reported as missing. For other resources an empty name is fine, but a name that
        // is given must lead to an asset.
        for (const std::string& look : {resource.CustomProductMaterial, resource.CustomProductObject}) {
            if (resource.UsedInCustomProduct || !look.empty())
                ExpectAsset(look, ".yaml");
        }
    }
    for (const auto& offer : data.Offers) {
        ExpectAsset(offer.Icon, ".svg");
        ExpectAsset(offer.ItemPrefab, ".yaml");
    }
    for (const auto& building : data.Buildings)
        ExpectAsset(building.TemplatePathFull, ".yaml");
    for (const auto& character : data.Characters) {
        for (const std::string& mood : {character.IconSad, character.IconNeutral, character.IconHappy})
            ExpectAsset("UI/Characters/" + mood, ".svg");
        // The big picture is a part inside the gallery and not an asset of its own. The slash
        // before the name and the colon after it keep a short name from matching inside a longer
        // one: Cat is not found in "/Cats:".
        EXPECT_THAT(*AssetStore::ReadFile("UI/Jobs/Gallery.yaml"), HasSubstr("/" + character.BigPrefab + ":"));
    }
    // A skin shows the minion's part of that name, and without one it is bought and never seen.
    const std::string minion = *AssetStore::ReadFile("Minions/Figure.yaml");
    for (const auto& skin : data.Skins)
        EXPECT_NE(minion.find("/" + skin.Model + ":"), std::string::npos) << skin.Id << " has no part " << skin.Model;
}

TEST_F(ShippedTables, EveryProductCanBeMadeWhenItUnlocksAndGainsValue)
{
    for (const auto& product : data.Products) {
        SCOPED_TRACE(product.ProductId);
        EXPECT_TRUE(definitions.GetResourceDefinition(product.ProductId).Storage);
        // Checks the way from product to level. The test of the levels checks the way back, so the
        // two tables cannot drift apart unnoticed.
        EXPECT_THAT(definitions.GetPlayerLevelDefinition(product.LevelFrom).UnlockedProducts,
                    testing::Contains(product.ProductId));
        // The product must be worth more than its inputs, not just as much. For a crop with inputs
        // worth 0 this still asks for a value of at least 1.
        EXPECT_GT(Worth(product.OutputPriceList), Worth(product.InputPriceList));
        // An input that unlocks later than the product would leave a recipe open that nobody can
        // make yet.
        for (const Price& input : product.InputPriceList)
            EXPECT_LE(Product(input.Resource).LevelFrom, product.LevelFrom) << input.Resource;
        if (product.ProductId != "Bees") {
            // The lower bound matters as well: a building without a real unlock level would
            // otherwise pass by having a small number.
            EXPECT_THAT(unlocks.GetBuildingUnlockLevel(product.BuildingId), AllOf(Ge(1), Le(product.LevelFrom)));
        }
    }
    // The opposite direction: goods of these kinds need a product row, because their coin value is
    // read from there.
    for (const auto& resource : data.Resources) {
        if (resource.ResourceType == "raw" || resource.ResourceType == "product" || resource.UsedInCustomProduct) {
            EXPECT_NO_THROW(Product(resource.Id)) << resource.Id;
        }
    }
}

TEST_F(ShippedTables, APlayerWithNothingCanStartAgain)
{
    const auto isField = [](const auto& building) { return building->BuildingSave.DefId == "Field"; };
    EXPECT_TRUE(std::ranges::any_of(Saved().Buildings, isField));
    // Sowing has to cost nothing of value, and the building for lollipops below has to be free.
    // Then a player without coins or goods can still make something to sell.
    for (const auto* crop : definitions.GetOutputForBuilding(definitions.GetBuildingDefinition("Field")))
        EXPECT_EQ(Worth(crop->InputPriceList), 0) << crop->ProductId;
    EXPECT_EQ(definitions.GetBuildingDefinition(Product("Lollipop").BuildingId).Cost1Amount, 0);

    // Orders for a factory that is not built yet can be swapped by the time a factory has a price.
    for (const auto& building : data.Buildings) {
        if (building.Ui == "Building" && building.Cost1Amount > 0) {
            EXPECT_GE(unlocks.GetBuildingUnlockLevel(building.Id),
                      definitions.GetVariableDefinition("JobRefreshLevel").IntValue);
        }
    }
}

TEST_F(ShippedTables, EveryLevelUnlocksSomethingAndEmploysEveryone)
{
    for (int level = 1; level <= topLevel; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        const auto& row = definitions.GetPlayerLevelDefinition(level);
        // A level without a row does not throw but reads as zeros, so this is the line that finds
        // a gap in the levels.
        EXPECT_GT(row.Xp, 0);
        EXPECT_THAT(row.UnlockedBuildings.size() + row.UnlockedProducts.size(), AllOf(Gt(0u), Le(MostUnlocks)));
        for (const std::string& id : row.UnlockedProducts)
            EXPECT_EQ(Product(id).LevelFrom, level) << id;
        for (const std::string& id : row.UnlockedBuildings)
            EXPECT_THAT(definitions.GetOutputForBuilding(definitions.GetBuildingDefinition(id)),
                        SizeIs(Le(MostRecipes)));
        // There must be room for a job from each character who has appeared by this level: with
        // five of them, MaxJobCount has to be 5 or more.
        EXPECT_GE(row.MaxJobCount,
                  std::ranges::count_if(data.Characters, [&](const auto& who) { return who.LevelFrom <= level; }));
        // One-time jobs are not counted, since they are used up. Each level needs at least one job
        // that can come again.
        EXPECT_TRUE(std::ranges::any_of(data.Jobs, [&](const auto& job) {
            return !job.OneTime && job.Weight > 0 && job.LevelFrom <= level && level <= job.LevelTo;
        }));
    }
    // A building with an empty UiList may go without an unlock level; one that is listed may not.
    for (const auto& building : data.Buildings)
        EXPECT_TRUE(building.UiList.empty() || unlocks.GetBuildingUnlockLevel(building.Id) > 0) << building.Id;
}

TEST_F(ShippedTables, JobsAskOnlyForWhatCanBeMade)
{
    for (const auto& job : data.Jobs) {
        SCOPED_TRACE(job.Id);
        // Has to end the test on an empty list, because front() on the next line needs an element.
        ASSERT_THAT(job.Resources, Not(IsEmpty()));
        // Such a job is recognised by its first entry alone. The checks below look up fixed goods,
        // so for custom candy only the level of the feature counts.
        if (job.Resources.front() == "CustomCandy") {
            EXPECT_GE(job.LevelFrom, unlocks.GetFeatureUnlockLevel("CustomCandy"));
            continue;
        }
        EXPECT_THAT(job.ConditionAmountMin, AllOf(Ge(1), Le(job.ConditionAmountMax)));
        // The shorter of the job's own list and the number of widgets sets the cap, so a job that
        // lists two goods may have at most 2 conditions.
        EXPECT_LE(job.ConditionAmountMax, static_cast<int>(std::min(job.Resources.size(), MostJobConditions)));
        for (const std::string& id : job.Resources) {
            EXPECT_LE(Product(id).LevelFrom, job.LevelFrom) << id;
            // The quotient is the most pieces of one good that the job's value can buy. With a sum
            // of 100 and a good worth 5 that is 20, so storage that was never upgraded has to hold
            // more than 20.
            EXPECT_LT(job.ValueSumMax / Product(id).CoinValue,
                      definitions.GetBuildingUpgradeDefinition("Storage", 0)->AttributeValue)
                << id;
        }
    }
}

TEST_F(ShippedTables, VendorQuestsAskForMoreThanNothing)
{
    const int firstLevel = unlocks.GetFeatureUnlockLevel("Vendor");
    // Candy quests are expected from the vendor's first level on, so candy has to be unlocked by
    // then.
    EXPECT_GE(firstLevel, unlocks.GetFeatureUnlockLevel("CustomCandy"));
    EXPECT_THAT(data.VendorFinalRewards, SizeIs(VendorGifts));
    // Drawing a quest throws if no row fits the level in the save. Setting each level in turn and
    // drawing every kind therefore finds a gap in the level ranges.
    for (int level = firstLevel; level <= topLevel; ++level) {
        Saved().PlayerSave.Level = level;
        for (const char* kind : {"CustomCandy", "Product", "Material"})
            EXPECT_NO_THROW(definitions.GetVendorQuest(kind));
    }
    for (const auto& quest : data.VendorQuests) {
        SCOPED_TRACE(quest.Id);
        if (quest.Condition == "CustomCandy") {
            EXPECT_GT(quest.Amount, 0);
            continue;
        }
        const bool isMaterial = quest.Condition == "Material";
        // A quest for materials splits its coin value over its conditions; the other kinds put all
        // of it on one.
        const int shares = isMaterial ? quest.ConditionsCount : 1;
        // The shares are a divisor below, so a 0 must end the test here.
        ASSERT_THAT(shares, AllOf(Ge(1), Le(static_cast<int>(MostQuestConditions)), Le(quest.AmountMax)));
        for (const auto& product : data.Products) {
            if (product.LevelFrom <= quest.LevelEnd &&
                data.Resource(product.ProductId).ResourceType == (isMaterial ? "raw" : "product")) {
                // One share has to pay for at least one piece of the dearest product that can come
                // up by the quest's last level. A value of 90 over 3 shares gives 30: a product
                // worth 30 passes, one worth 31 does not.
                EXPECT_GE(quest.CoinValue / shares, product.CoinValue) << product.ProductId;
            }
        }
    }
}

TEST_F(ShippedTables, ABoughtGoodNeverSellsOnAtAProfit)
{
    // The highest rate at which a vendor quest turns goods into coins. The loop over the jobs
    // shows that no job that can come again pays better, which makes it the bound for the market
    // prices further down. One-time jobs may pay more, because that gain cannot be repeated.
    const float bestRate =
        std::ranges::max_element(data.VendorQuests, {}, &VendorQuestDefinition::RewardCoef)->RewardCoef;
    for (const auto& job : data.Jobs)
        EXPECT_TRUE(job.OneTime || job.RewardCoinCoef <= bestRate) << job.Id;
    EXPECT_THAT(data.MarketSlots(), SizeIs(MarketSlots));
    for (const auto& item : data.MarketResources) {
        EXPECT_THAT(item.Slot, AllOf(Ge(1), Le(MarketSlots)));
        if (item.Slot > 1 && item.CostResource == "Coin" && item.ResourceDefinition->Storage) {
            // At a rate of 1.5, five pieces worth 20 each sell for 150 coins, so the market has to
            // ask for at least 151. A price equal to the sale fails too.
            EXPECT_GT(item.CostAmount, bestRate * item.ResourceAmount * Product(item.Resource).CoinValue) << item.Id;
        }
    }
}

TEST_F(ShippedTables, UpgradesHaveNoGapsAndNeedNoGems)
{
    const auto earnable = Earnable();
    // Walks one chain of upgrades level by level. The ASSERT inside ends only this call of the
    // lambda, so the chains after it are still checked.
    const auto expectRows = [&](const std::string& building, int from, int to) {
        for (int level = from; level <= to; ++level) {
            SCOPED_TRACE(fmt::format("{} level {}", building, level));
            const auto* row = definitions.GetBuildingUpgradeDefinition(building, level);
            ASSERT_TRUE(row);
            // Only the row that a chain starts from may be free, since nobody has to buy it.
            EXPECT_TRUE(level == from || row->Cost1Amount > 0);
            EXPECT_LE(static_cast<std::size_t>(std::ranges::distance(row->Cost)), MostUpgradeCosts);
            for (const Price& cost : row->Cost)
                EXPECT_THAT(earnable, testing::Contains(cost.Resource));
        }
    };
    expectRows("Storage", 0, TopStorageLevel);
    expectRows("Bucket_Stand", Saved().BucketSave.Total, MostBuckets);
    for (const auto& building : data.Buildings) {
        if (building.Ui == "Building")
            expectRows(building.Id, 0, TopFactoryLevel);
    }
    for (const auto& blocker : data.Blockers)
        EXPECT_THAT(earnable, testing::Contains(blocker.RemoveCost1Id));
    EXPECT_THAT(earnable, testing::Contains("Gem"));
}

TEST_F(ShippedTables, GemsBuyOffersAndEverySpeedUp)
{
    for (const auto& offer : data.Offers)
        EXPECT_TRUE(offer.PriceId == "Gem" && offer.PriceAmount >= 1) << offer.Id;
    // A price of 0 means that the time lies past the last step of the gem costs, so this keeps
    // craft and build times within the steps. Times are rounded up first: 60.5 s is priced as 61
    // s.
    for (const auto& product : data.Products)
        EXPECT_GT(definitions.GetSpeedupGemCost(CeilToInt(product.CraftTime)), 0) << product.ProductId;
    for (const auto& building : data.Buildings)
        EXPECT_GT(definitions.GetSpeedupGemCost(CeilToInt(building.BuildDuration)), 0) << building.Id;
    for (const auto& skin : data.Skins)
        EXPECT_FALSE(data.Resource(skin.Id).Storage) << skin.Id;
}

TEST_F(ShippedTables, EveryMilestoneCanBeReached)
{
    // Adds up what the characters of each street can bring, keyed by CityPartId. The first loop
    // has to finish before the second compares: counts of 10, 10 and 5 make 25, so a milestone at
    // 26 could not be reached.
    std::map<std::string, int> happiness;
    for (const auto& character : data.Characters) {
        SCOPED_TRACE(character.Id);
        const auto numbered = [](int number) {
            return testing::Field(&CharacterMilestonesDefinition::Milestone, number);
        };
        EXPECT_THAT(definitions.GetAllCharacterMilestoneDefinitions(character.Id),
                    ElementsAre(numbered(1), numbered(2), numbered(3)));
        EXPECT_THAT(character.JobTexts, SizeIs(4));
        // A character may not appear before the street is open, nor after the last level.
        EXPECT_THAT(character.LevelFrom,
                    AllOf(Ge(definitions.GetCityPartDefinition(character.CityPartId).LevelFrom), Le(topLevel)));
        happiness[character.CityPartId] += character.JobCount;
    }
    for (const auto& street : data.CityParts) {
        // A street that no character belongs to reads as 0 here, so any milestone above 0 fails
        // for it.
        const auto reachable =
            testing::Field(&CityPartMilestonesDefinition::MilestoneHappiness, Le(happiness[street.Id]));
        EXPECT_THAT(definitions.GetCityPartMilestoneDefinitions(street.Id), AllOf(SizeIs(4), Each(reachable)))
            << street.Id;
    }
}

} // namespace grellan
