/*
 * Feeds small hand-written tables to the definition loader and checks what comes out of it: rows,
 * derived lists, look-ups, and the errors and warnings that bad data brings. The first two tests
 * call the factory directly on a DefinitionsData of their own. The others put their tables in
 * place with SetTable and only then start the rules, because the start is what reads the tables
 * and links them. After that they ask App::Definitions or read the live tables through Data().
 */
#include "game/definitions/DefinitionFactory.h"
#include "host/data/Json.h"
#include "support/RulesTest.h"

#include <set>

namespace grellan {

using namespace testing;

class DefinitionsTest : public RulesTest {
protected:
    static DefinitionsData& Data() { return App::Definitions().GetDefinitions(); }

    // Writes each price as id, colon, amount and a space, so that one string comparison covers
    // ids, amounts, order and count together.
    static std::string Listed(const auto& prices)
    {
        std::string text;
        for (const Price& price : prices)
            text += fmt::format("{}:{} ", price.Resource, price.Amount);
        return text;
    }
};

TEST_F(DefinitionsTest, ReadsEveryRowWhateverTheLayoutAndTexts)
{
    DefinitionsData data;
    // All three texts go into the same data: the first two add no rows and the last adds three.
    // Its first Text holds a brace, a comma and a brace, which would cut the row in two if rows
    // were split by searching the raw text. An unknown column is passed over, and a row without
    // Text still counts.
    for (const char* json : {"", "[]", R"([{"Text":"a},{b"}, {"Text":"ž", "Unknown":1},
                                           {"Id":"third"}])"})
        DefinitionFactory::CreateDefinitionFromJson(data, "MinionChat", json);

    ASSERT_THAT(data.MinionChats, SizeIs(3));
    EXPECT_EQ(data.MinionChats[0].Text, "a},{b");
    EXPECT_EQ(data.MinionChats[1].Text, "ž");

    // The error comes once for each row and not once for the call, so two empty rows give two.
    DefinitionFactory::CreateDefinitionFromJson(data, "Pets", "[{},{}]");
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each("Sheet Pets is not supported by DefinitionFactory yet!")));
}

TEST_F(DefinitionsTest, AMalformedTableIsNamedAndAddsNothing)
{
    DefinitionsData data;
    // The texts break in four ways: cut off inside the second row, an object in place of the list,
    // a number as a row, and a word in a number column. Three of them begin with a good row, so
    // the empty table at the end shows that rows are added only once the whole text has been read.
    for (const char* json :
         {R"([{"Id":"a"},{"Id")", R"({"Id":"a"})", R"([{"Id":"a"},7])", R"([{"Id":"a"},{"Weight":"x"}])"})
        EXPECT_THAT([&] { DefinitionFactory::CreateDefinitionFromJson(data, "Jobs", json); }, FailsWith("table Jobs"))
            << json;
    EXPECT_THAT(data.Jobs, IsEmpty());
}

TEST_F(DefinitionsTest, BrokenReferencesStopStartUp)
{
    const std::array<std::array<std::string, 3>, 4> cases = {{
        {"Blockers", "[{Id: Rock, RemoveCost1Id: Pick}]", "Missing Resource definition for Pick!"},
        {"Market", "[{Id: 4, Resource: Milk, CostResource: Coin}, {Id: 4}]", "id 4 twice"},
        {"Resources", "[{Id: Coin}, {Id: Coin}]", "id Coin twice"},
        {"Jobs", "{Id: NotAList}", "table Jobs"},
    }};
    for (const auto& [sheet, rows, message] : cases) {
        SetTable(sheet, rows);
        // TryStartRules gives back the failure's message, or nothing after a good start. A start
        // that wrongly succeeds therefore fails here too.
        EXPECT_THAT(TryStartRules(), Optional(HasSubstr(message)));
        Restart();
    }
}

TEST_F(DefinitionsTest, DerivesListsFromColumns)
{
    // Two inputs name p, with 2 and 1, and are merged into p:3. The second input has a blank id,
    // so its amount of 5 is dropped.
    SetTable("Products", R"([{ProductId: Jam, ProductAmount: 2, InputResource1Id: p, InputResource1Amount: 2,
        InputResource2Id: " ", InputResource2Amount: 5, InputResource3Id: p, InputResource3Amount: 1}])");
    // The list is split at commas; empty pieces go, but spaces stay, which gives "a" and " b". An
    // extra reward counts by its id: Gem without an amount is kept with 0, and the amount 3
    // without an id is left out.
    SetTable("Jobs",
             R"([{Id: J, ResourceList: "a,, b,", ExtraRewardResource1Id: Gem, ExtraRewardResource2Amount: 3}])");
    // FF8800 has 0x88 as its green part, so 136 / 255 or about 0.533. The word pink cannot be read
    // as a colour and brings the one warning; Xp has no colour at all and brings none.
    SetTable("Resources", "[{Id: Coin, BgColor: FF8800}, {Id: Gem, BgColor: pink}, {Id: Xp}]");
    StartRules();

    EXPECT_EQ(Listed(Data().Products[0].InputPriceList), "p:3 ");
    EXPECT_EQ(Listed(Data().Products[0].OutputPriceList), "Jam:2 ");
    EXPECT_THAT(Data().Jobs[0].Resources, ElementsAre("a", " b"));
    EXPECT_EQ(Listed(Data().Jobs[0].ExtraRewards), "Gem:0 ");
    EXPECT_NEAR(App::Definitions().CoinDefinition().BgColorParsed.g, 0x88 / 255.0, 1e-5);
    EXPECT_THAT(TakeWarnings(), ElementsAre(EndsWith("BgColor: pink")));
}

TEST_F(DefinitionsTest, MarketSlotsFollowTheLevel)
{
    SetTable("Market", R"([{Id: 1, Slot: 1, Resource: Milk, CostResource: Coin, LevelFrom: 3},
                           {Id: 2, Slot: 1, Resource: Jam, CostResource: Coin, LevelFrom: 3, LevelTo: 5}])");
    StartRules();
    // Both ends of a level range belong to it, and a row without LevelTo has no upper end. Level 2
    // is offered neither row, levels 3 and 5 both, and level 6 only Milk. The slot itself stays in
    // the map when nothing is on offer, or at(1) would throw.
    for (const auto& [level, offered] : {std::pair{2, 0}, {3, 2}, {5, 2}, {6, 1}}) {
        Saved().PlayerSave.Level = level;
        // The level was written straight into the save, so the slots have to be worked out again
        // before they are read.
        Data().ParseMarketSlots();
        EXPECT_THAT(Data().MarketSlots().at(1), SizeIs(offered)) << "level " << level;
    }
}

TEST_F(DefinitionsTest, PricesSpeedUpsAndMissingGoodsInGems)
{
    // Each Speedup row is a step, and the lowest one that is not below the time sets the price: 60
    // s costs 1 gem, while 61 s already falls to the step of 300 and costs 3. Past the last step
    // the answer is 0. The row Other must not count, or 3601 s would cost 77. Param is text, and
    // its spaces and plus sign do no harm.
    SetTable("GemCosts", R"([{Id: Other, Param: "9999", GemCost: 77}, {Id: Speedup, Param: "60", GemCost: 1},
        {Id: Speedup, Param: " +300 ", GemCost: 3}, {Id: Speedup, Param: "3600", GemCost: 10}])");
    StartRules();
    for (const auto& [seconds, gems] : {std::pair{0, 1}, {60, 1}, {61, 3}, {3600, 10}, {3601, 0}})
        EXPECT_EQ(App::Definitions().GetSpeedupGemCost(seconds), gems) << seconds << " s";

    PriceList missing(Price("Milk", 3));
    missing.Add({"Gem", 2});
    EXPECT_EQ(App::Definitions().GetMissingResourceGemCost(missing), 6);
}

TEST_F(DefinitionsTest, LookUpsMissByErrorOrByNothing)
{
    // The rows for A stand in the order 3, 1, 2 with one for B between them, so the look-up has to
    // filter by character and sort by Milestone.
    SetTable("CharacterMilestones", R"([{CharacterId: A, Milestone: 3, MilestoneValue: 9}, {CharacterId: B},
        {CharacterId: A, Milestone: 1, MilestoneValue: 2}, {CharacterId: A, Milestone: 2, MilestoneValue: 5}])");
    StartRules();
    Definitions& definitions = App::Definitions();

    const auto milestone = [](int number) { return testing::Field(&CharacterMilestonesDefinition::Milestone, number); };
    EXPECT_THAT(definitions.GetAllCharacterMilestoneDefinitions("A"),
                ElementsAre(milestone(1), milestone(2), milestone(3)));
    // The value 5 is exactly what milestone 2 asks for, and an exact hit belongs to that
    // milestone.
    EXPECT_THAT(definitions.GetCharacterMilestoneDefinition("A", 5), milestone(2));
    // A miss shows in three ways: a null pointer for an upgrade, a row of zeros for a level, and
    // an exception for a building. Callers have to handle the one that they get.
    EXPECT_EQ(definitions.GetBuildingUpgradeDefinition("Storage", 99), nullptr);
    EXPECT_EQ(definitions.GetPlayerLevelDefinition(99).Xp, 0);
    EXPECT_THAT([&] { definitions.GetBuildingDefinition("Hut"); },
                FailsWith("DefinitionsManager.GetBuildingDefinitionFromId(Hut)"));
}

TEST_F(DefinitionsTest, VendorQuestsAreDrawnByKindAndLevel)
{
    // At level 1 quest a fits with the range 1 to 1, and b with 0 to 4. The quest late begins one
    // level too high, and other has the wrong condition. Fifty draws leave next to no chance that
    // one of two equally likely quests never turns up.
    SetTable("VendorQuests", R"([{Id: a, Condition: Product, LevelStart: 1, LevelEnd: 1},
        {Id: b, Condition: Product, LevelStart: 0, LevelEnd: 4}, {Id: late, Condition: Product, LevelStart: 2, LevelEnd: 4},
        {Id: other, Condition: Material, LevelStart: 1, LevelEnd: 4}])");
    StartRules();
    std::set<std::string> drawn;
    for (int i = 0; i < 50; ++i)
        drawn.insert(App::Definitions().GetVendorQuest("Product").Id);
    EXPECT_THAT(drawn, ElementsAre("a", "b"));

    // No row has this condition, so there is nothing to draw from: the call throws, and it also
    // logs an error that names the level.
    EXPECT_ANY_THROW(App::Definitions().GetVendorQuest("CustomCandy"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pre level 1 ")));
}

TEST_F(DefinitionsTest, CustomCandyIsWorthItsIngredientsAndABonus)
{
    SetTable("Products", "[{ProductId: Milk, CoinValue: 5, XpValue: 1}, {ProductId: Jam, CoinValue: 20, XpValue: 4}]");
    StartRules();
    // The fourth to sixth parts are the ingredients. Their coins are 5 + 20 + 5 = 30 and their
    // experience is 1 + 4 + 1 = 6; a bonus of 11 on each gives 41 and 17. The batch with only two
    // ingredients is worth 0 and brings the warning.
    EXPECT_EQ(ProductDefinition::GetCustomCandyCoinValue("c;F;0;Milk;Jam;Milk;Yum"), 41);
    EXPECT_EQ(ProductDefinition::GetCustomCandyXPValue("c;F;0;Milk;Jam;Milk;Yum"), 17);
    EXPECT_EQ(ProductDefinition::GetCustomCandyXPValue("c;F;0;Milk;Jam"), 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Custom candy broken batch"));
}

} // namespace grellan
