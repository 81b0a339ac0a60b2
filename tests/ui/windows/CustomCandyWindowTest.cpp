/*
 * Plays the designing of a candy from the first ingredient to delivery, and the ways of breaking
 * it off. Set-up builds a lollipop factory, notes where the camera stands and opens the candy
 * window; tests then drag ingredients into a pot in the world and read back the pot, the offered
 * ingredients or the recipe saved with the factory. The helpers look up the window and the pot on
 * each call, so they also work after a restart has built the scene anew.
 */
#include "framework/TutorialEvents.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"
#include "host/animation/Animator.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "ui/production/ProductionTest.h"
#include "ui/windows/candy/UIWindowCustomCandy.h"
#include "world/candy/CustomCandyPot.h"

namespace grellan {
namespace {

using testing::ElementsAre;

class CustomCandyWindow : public ProductionTest {
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        SetPlayerLevel(8);
        BuildFactory(2);
        Play("tap Factory_Lollipop\nwait 1");
        // Taken before cooking starts, because the camera then moves to the pot. Later checks
        // compare against this place.
        townView = CameraPlace();
        StartCooking();
    }

    void StartCooking() { Play("tap ProductButtonCustomEmpty\nwait 0.5\ntap CandyCreate\nwait 0.6"); }

    void Drop(std::initializer_list<std::string_view> ingredients)
    {
        // Ingredients go in one at a time and in the given order, which the recipe keeps.
        for (const std::string_view id : ingredients)
            Play(fmt::format("drag ProductButton_{} CandyPot\nwait 0.1", id));
    }

    static Vec3 CameraPlace() { return Camera::Main()->Object().Position(); }
    // The pot is inactive while no candy is being designed, so the search must include inactive
    // objects.
    static CustomCandyPot& Pot() { return *Scene::FindComponent<CustomCandyPot>(Include::Inactive); }
    static UIWindowCustomCandy& Window() { return *Scene::FindComponent<UIWindowCustomCandy>(); }
    // Reads the last building in the save, which is the factory from SetUp as long as a test adds
    // no other.
    static const auto& Recipes() { return App::CurrentSaveData().Buildings.back()->BuildingSave.CustomCandies; }

    static std::vector<std::string> InThePot()
    {
        std::vector<std::string> names;
        for (const auto& slot : Pot().ProductWrapper) {
            // Slots that are still empty are skipped, so the result lists only what has been
            // dropped, in slot order.
            if (slot->ChildCount() > 0)
                names.push_back(slot->Child(0).Name());
        }
        return names;
    }

    static std::vector<std::string> Offered()
    {
        std::vector<std::string> ids;
        for (const auto& slot : Window().WrapperIngredients->GetComponentsInChildren<UIProductSlot>())
            ids.push_back(slot->ProductDefinition().ProductId);
        return ids;
    }

    Vec3 townView{0};
};

TEST_F(CustomCandyWindow, ACandyIsDesignedMadeDeliveredAndForgotten)
{
    std::vector<std::string> cues;
    TutorialEvents::TutorialCustomTriggerEvent.Add(this, [&](const std::string& cue) { cues.push_back(cue); });
    Drop({"Milk", "Sugar", "Chocolate"});
    // After one second the pot is still mixing, so no shapes are offered. They appear within the
    // next second.
    Play("wait 1\nexpect screen.buttons lacks CandyShape");
    EXPECT_EQ(Pot().GetComponent<Animator>()->CurrentState(), "Mix");

    Play("wait 1\ntap CandyShape#2\nwait 1");
    const auto shown = Pot().FinishedProductWrapper->GetComponentInChildren<MeshRenderer>();
    EXPECT_EQ(shown->Object().Name(), "Lollipop2");
    const auto material = [](const std::string& id) { return AssetStore::Load<Material>("Custom/Materials/" + id); };
    // The first material is left unset, and the others follow the order of dropping.
    EXPECT_THAT(shown->Materials, ElementsAre(nullptr, material("Milk"), material("Sugar"), material("Chocolate")));

    Play("tap CandyName\ntype Zoë;s No-1 star!\ntap CandyConfirm\nwait 1\nexpect screen.windows has UIWindowFactory");
    // Fields are parted by semicolons: the factory, the shape counted from 0 (the second shape
    // gives 1), three ingredients and the name. The typed semicolon must therefore be dropped from
    // the name, and the ë and the exclamation mark go too.
    const std::string candy = "c;Factory_Lollipop;1;Milk;Sugar;Chocolate;Zos No-1 star";
    EXPECT_THAT(Recipes(), ElementsAre(candy));
    EXPECT_THAT(cues, ElementsAre("CustomCandyIngredientsReady1", "CustomCandyIngredientsReady2",
                                  "CustomCandyIngredientsReady3", "CustomCandyCreated"));
    EXPECT_LT(glm::distance(CameraPlace(), townView), 0.1f);

    // Two of each ingredient pay for exactly two candies, so the milk is down to 0 later.
    for (const char* ingredient : {"Milk", "Sugar", "Chocolate"})
        Hold(ingredient, 2);
    for (int i = 0; i < 2; ++i)
        Play("drag ProductButtonCustom Place1\nwait 2");
    Play("restart 1300\nwait 1\ntap Factory_Lollipop\nwait 1\ntap Place1\nwait 2\ntap Place1\nwait 3");
    EXPECT_EQ(Held(candy), 2);
    EXPECT_EQ(Held("Milk"), 0);

    // Holding the button shows the candy's name, and letting go over the bin deletes the recipe.
    // The two candies already made stay in the storage.
    Play("press ProductButtonCustom\nexpect screen.texts has Zos No-1 star\nmove Place1\nmove Trash\nrelease\nwait 1");
    EXPECT_TRUE(Recipes().empty());

    // The request names a factory and one ingredient instead of a finished candy, so any lollipop
    // recipe with milk in it can answer. The neighbour and the vendor each take one of the two.
    const Price request{"d;Factory_Lollipop;Milk", 1};
    App::CityManager()["Posy"]->CityCharacterSave->JobSave =
        std::make_shared<JobSave>(JobSave{.DefId = "First_Sugar", .Conditions = {request}, .Rewards = {{"Coin", 1}}});
    App::CurrentSaveData().VendorSave.Quests.at(0)->Conditions = {request};
    Play(R"(restart 0
            wait 1
            look People/Posy
            tap People/Posy
            wait 1
            tap ButtonChoose
            wait 1
            tap CandyChoice
            wait 1
            tap ButtonSend
            wait 4)");
    EXPECT_EQ(Held(candy), 1);

    Play("restart 0\nwait 1\nlook Landmarks/Vendor");
    // The first confirmation leads to the choice of a candy, the second hands it over.
    for (const char* target : {"Landmarks/Vendor", "Quest1/Confirm", "CandyChoice", "Quest1/Confirm"})
        Play(fmt::format("tap {}\nwait 2", target));
    EXPECT_EQ(Held(candy), 0);
}

TEST_F(CustomCandyWindow, IngredientsComeBackAfterAMissAClearingOrAStepBack)
{
    const auto all = Offered();
    EXPECT_THAT(all,
                testing::UnorderedElementsAre("Sugar", "Milk", "Chocolate", "Caramel", "Strawberry", "Mint", "Cherry"));
    EXPECT_EQ(all.front(), "Sugar");
    EXPECT_EQ(all.back(), "Cherry");

    // The path crosses the pot but ends on another button, which counts as a miss.
    Play("drag ProductButton_Sugar CandyPot ButtonBack\nwait 0.5");
    EXPECT_EQ(Offered(), all);

    Drop({"Sugar", "Milk"});
    EXPECT_THAT(InThePot(), ElementsAre("Sugar", "Milk"));
    EXPECT_EQ(Offered().size(), all.size() - 2);
    // Clearing takes time: the ingredients are back on offer only after about a second.
    Play("tap ButtonClear\nwait 1.1");
    EXPECT_EQ(Offered(), all);
    EXPECT_TRUE(InThePot().empty());

    // The clearing that is still to come must spare what is dropped before it.
    Drop({"Milk"});
    Play("tap ButtonClear");
    Drop({"Sugar"});
    Play("wait 2");
    EXPECT_THAT(InThePot(), ElementsAre("Sugar"));

    Play("tap ButtonBack\nwait 1.1\ntap CandyCreate\nwait 0.6");
    EXPECT_EQ(Offered(), all);
    EXPECT_TRUE(InThePot().empty());
}

TEST_F(CustomCandyWindow, AFourthIngredientIsIgnoredAndANameMayBeLeftOut)
{
    Drop({"Sugar", "Milk", "Chocolate"});
    // The handler is called directly with the first ingredient still on offer, while the pot
    // already holds three.
    Window().OnIngredientSelected(Window().WrapperIngredients->GetComponentInChildren<UIProductSlot>());
    Play("wait 2\ntap CandyShape\nwait 0.6\ntap CandyConfirm\nwait 1");
    // A name left out still keeps its place, so the text ends in a semicolon.
    EXPECT_THAT(Recipes(), ElementsAre("c;Factory_Lollipop;0;Sugar;Milk;Chocolate;"));
}

TEST_F(CustomCandyWindow, LeavingHalfWayReturnsToTheTownAndStartsOver)
{
    Drop({"Sugar", "Milk", "Chocolate"});
    EXPECT_LT(glm::distance(CameraPlace(), Pot().CameraPosition->Position()), 0.1f);
    Play("tap CustomCandyWindow/ButtonClose\nwait 0.1");
    EXPECT_FALSE(Pot().Object().IsActive());
    EXPECT_LT(glm::distance(CameraPlace(), townView), 0.1f);

    // Opens the window by the game's own event, without a tap on the factory. The three
    // ingredients dropped earlier must be gone: no shapes appear, and the pot later holds milk
    // alone.
    GameEvents::OpenCustomCandy(App::CurrentSaveData().Buildings.back());
    Play("wait 2\nexpect screen.buttons lacks CandyShape\ntap CandyCreate\nwait 0.6");
    Drop({"Milk"});
    EXPECT_THAT(InThePot(), ElementsAre("Milk"));

    Play("restart 0\nwait 1");
    EXPECT_LT(glm::distance(CameraPlace(), townView), 0.1f);
}

} // namespace
} // namespace grellan
