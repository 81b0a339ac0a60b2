/*
 * Checks sweets whose whole recipe is spelled out in their id: parsed alone, looked up through the
 * shared definitions, which add the missing rows on demand, and matched against requests that name
 * only a factory and an ingredient.
 */
#include "game/economy/candy/CustomCandyData.h"
#include "game/economy/candy/CustomCandyRequirementData.h"
#include "support/RulesTest.h"

namespace grellan {
namespace {

class CustomCandyTest : public RulesTest {
protected:
    static constexpr char Twist[] = "c;Mill;2;Milk;Jam;Milk;Twist";

    CustomCandyTest()
    {
        SetTable("Products",
                 "[{ProductId: Milk, CoinValue: 5, XpValue: 1}, {ProductId: Jam, CoinValue: 7, XpValue: 2}]");
        StartRules();
    }
};

TEST_F(CustomCandyTest, IdCarriesTheRecipe)
{
    const CustomCandyData candy(Twist);
    EXPECT_EQ(candy.Shape, 2);
    EXPECT_EQ(candy.ToString(), Twist);
    // Milk counts twice: 5 + 7 + 5 coins make 17, and 1 + 2 + 1 Xp make 4.
    EXPECT_EQ(candy.GetRewards(), (std::vector<Price>{{"Xp", 4}, {"Coin", 17}}));
}

TEST_F(CustomCandyTest, GetsItsRowsOnceWhenFirstAskedFor)
{
    const ProductDefinition& product = App::Definitions().GetProductDefinition(Twist);
    EXPECT_EQ(product.InputPriceList.Prices(), (std::vector<Price>{{"Milk", 2}, {"Jam", 1}}));
    EXPECT_EQ(App::Definitions().GetResourceDefinition(Twist).Name, "Twist");
    EXPECT_EQ(App::Definitions().GetResourceDefinition("c;Mill;0;Jam;Jam;Jam;").Name, "Custom candy");
    // The same address, so a second lookup must not build the row anew.
    EXPECT_EQ(&App::Definitions().GetProductDefinition(Twist), &product);
}

TEST_F(CustomCandyTest, BrokenIdsAreErrorsAndRegisterNothing)
{
    // In turn: no field for the name, a shape that is no number, a negative shape, an ingredient
    // without a product row.
    for (const char* id : {"c;Mill;2;Milk;Jam;Milk", "c;Mill;x;Milk;Jam;Milk;N", "c;Mill;-1;Milk;Jam;Milk;N",
                           "c;Mill;0;Milk;Gravel;Milk;N"}) {
        EXPECT_THROW(App::Definitions().GetResourceDefinition(id), Error) << id;
        EXPECT_EQ(App::Definitions().GetDefinitions().FindResource(id), nullptr) << id;
    }
}

TEST_F(CustomCandyTest, RequestListsRecipesThenStockOnceTheFactoryStands)
{
    const CustomCandyRequirementData request("d;Mill;Jam");
    Give(Twist, 2);
    Give("c;Oven;0;Jam;Jam;Jam;Elsewhere", 1);
    Give("c;Mill;0;Milk;Milk;Milk;Jam", 1);
    // Only the two Twists count: the Oven is another factory, and the last candy has Jam as its
    // name, not among its ingredients.
    EXPECT_EQ(request.CountEligibleCandies(), 2);
    EXPECT_TRUE(request.GetEligibleCandies().empty());

    const std::string unmade = "c;Mill;1;Jam;Jam;Jam;Unmade";
    BuildingSave& mill = Saved().Buildings.emplace_back(std::make_shared<BuildingData>())->BuildingSave;
    mill.DefId = "Mill";
    mill.CustomCandies = {unmade};
    EXPECT_EQ(request.GetEligibleCandies(), (std::vector<std::string>{unmade, Twist}));
}

} // namespace
} // namespace grellan
