/*
 * Checks the pictures drawn for custom candies: a shape stays inside its picture and shows its
 * ingredients, an icon looked up by id draws nothing until it is rasterised, and missing names
 * still give a picture. The first fixture starts the rules on the shipped tables before a test
 * body runs. The last test uses the plain base, because it starts the rules with a scene of its
 * own.
 */
#include "game/economy/buildings/CustomCandyShape.h"
#include "host/core/Lists.h"
#include "host/render/Renderer.h"
#include "host/scene/Scene.h"
#include "host/widgets/Image.h"
#include "host/widgets/Sprite.h"
#include "support/RulesTest.h"
#include "world/candy/CustomProductIcon.h"
#include "world/candy/IconGenerator.h"

namespace grellan {
namespace {

class CandyIcon : public RulesTest {
protected:
    CandyIcon() : RulesTest(Tables::Shipped) { StartRules(); }

    static std::vector<Pixel> Painted(const std::string& shape, const std::string& first,
                                      const std::string& second = "Milk", const std::string& third = "Milk")
    {
        const auto icon = CustomProductIcon::MakeCustomProductIcon(shape, first, second, third);
        return {icon->Pixels().begin(), icon->Pixels().end()};
    }
};

// Any alpha above zero on the border counts. The width serves for both axes, so the icon has to be
// square.
bool TouchesTheEdge(const Texture& icon)
{
    const int last = icon.Width() - 1;
    for (int i = 0; i <= last; ++i) {
        if (icon.At(i, 0).A || icon.At(i, last).A || icon.At(0, i).A || icon.At(last, i).A)
            return true;
    }
    return false;
}

TEST_F(CandyIcon, EveryShapeFitsItsPictureAndShowsAllThreeIngredients)
{
    // Being a set, it counts a shape template once even if two buildings share it.
    std::set<std::string> shapes;
    for (const BuildingDefinition& building : App::Definitions().GetDefinitions().Buildings) {
        const auto& own = CustomCandyShape::AllOf(building.Id);
        EXPECT_EQ(!own.empty(), building.AllowCustomCandy) << building.Id;
        for (const CustomCandyShape& shape : own)
            shapes.insert(shape.ShapeTemplate->Name());
    }
    EXPECT_EQ(shapes.size(), 26u);

    for (const std::string& shape : shapes) {
        SCOPED_TRACE(shape);
        const auto icon = CustomProductIcon::MakeCustomProductIcon(shape, "Cherry", "Mint", "Blueberry");
        EXPECT_FALSE(TouchesTheEdge(*icon));
        const auto count = [&](auto is) { return std::ranges::count_if(icon->Pixels(), is); };
        // The margins tell the colours apart: a pixel with R 220 and G 110 counts as red, one with
        // G 130 does not. White has equal channels and counts for none of the three.
        EXPECT_GT(count([](Pixel p) { return p.R > p.G + 100; }), 100);
        EXPECT_GT(count([](Pixel p) { return p.G > p.R + 50; }), 100);
        EXPECT_GT(count([](Pixel p) { return p.B > p.G + 50; }), 100);
        EXPECT_GT(count([](Pixel p) { return p == Pixel{255, 255, 255, 255}; }), 700) << "the outline";
    }
}

TEST_F(CandyIcon, IsPaintedOnlyWhenShownAndLeavesNothingInTheScene)
{
    const auto iconOf = [](const char* id) { return App::Definitions().GetResourceDefinition(id).IconParsed(); };
    const int objects = Scene::Root().ChildCount();
    const auto cherry = iconOf("c;Factory_Jam;1;Cherry;Milk;Milk;Red");
    const auto mint = iconOf("c;Factory_Jam;1;Mint;Milk;Milk;Green");
    EXPECT_EQ(Scene::Root().ChildCount(), objects);
    EXPECT_EQ(PerRun<Renderer>().Stats().DrawCalls, 0);

    EXPECT_FALSE(std::ranges::equal(cherry->Rasterise(200, false).Pixels(), mint->Rasterise(200, false).Pixels()));
    // The same id must give an equal handle again, while a 2 in place of the 1 has to throw.
    EXPECT_EQ(iconOf("c;Factory_Jam;1;Cherry;Milk;Milk;Red"), cherry);
    EXPECT_THROW(iconOf("c;Factory_Jam;2;Cherry;Milk;Milk;Red"), Error);
}

TEST_F(CandyIcon, MakesDoWithWhatIsMissing)
{
    // A shape that is missing gets the picture of Cake1, and missing ingredients share one look
    // that differs from Mint.
    EXPECT_TRUE(Painted("Sausage1", "Mint") == Painted("Cake1", "Mint"));
    EXPECT_TRUE(Painted("Cake1", "Gravel") == Painted("Cake1", "Sand"));
    EXPECT_FALSE(Painted("Cake1", "Gravel") == Painted("Cake1", "Mint"));

    // 30 by 20 makes 600 pixels even for an empty object. The call uses the object up, so the
    // handle tests false afterwards. No warnings were taken earlier, so the single one is counted
    // over the whole test.
    const auto nothing = SceneObject::Create("Nothing");
    EXPECT_EQ(IconGenerator::GenerateIcon(nothing, 30, 20, true, 3)->Pixels().size(), 600u);
    EXPECT_FALSE(nothing);
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

using CandyShowcase = RulesTest;

TEST_F(CandyShowcase, WarnsWhenNothingIsAnIngredient)
{
    StartRules("/Showcase: {Image: {}, CustomProductIcon: {targetImages: [.]}}");
    Scene::FindComponent<CustomProductIcon>()->GenerateRandomIcons();
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("no ingredients")));
}

} // namespace
} // namespace grellan
