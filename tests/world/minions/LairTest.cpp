#include "host/render/Camera.h"
#include "host/widgets/Text.h"
#include "services/ErrorManager.h"
#include "ui/windows/minions/UIWindowLair.h"
#include "world/minions/MinionTest.h"

namespace grellan {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MinionLair : public MinionTest {
protected:
    // A target is located only when its turn comes, and the half second after each tap gives a
    // window time to open. A later target may therefore be something that an earlier tap brings
    // up.
    void Tap(std::initializer_list<std::string_view> targets)
    {
        for (const auto target : targets)
            Play(fmt::format("tap {}\nwait 0.5", target));
    }

    // Only active parts count, so a skin that is present but switched off is left out. The names
    // come in the order of the visit, which the expected lists below rely on.
    static std::vector<std::string> SkinsOn(Minion& minion)
    {
        std::vector<std::string> skins;
        minion.Object().Visit(Include::ActiveOnly, [&](const SceneObject& part) {
            if (part.Name().starts_with("Skin_"))
                skins.push_back(part.Name());
        });
        return skins;
    }

    // The figure that tries clothes on, apart from the hired minions. There must be a CustomMinion
    // in the scene.
    static Minion& StandIn() { return *Scene::FindComponent<CustomMinion>()->MinionObject; }
    static Vec3 Eye() { return Camera::Main()->Object().Position(); }
};

TEST_F(MinionLair, SellsMinionsUpToTheLevelsLimit)
{
    // With nobody at home, the lair itself makes the offer.
    Hold("Coin", 99);
    // The first minion costs 100, as the drop from 1800 to 1700 shows below, so 99 coins must not
    // buy one.
    Tap({"Minion_Lair", "AddMinion/ButtonBuy"});
    EXPECT_THAT(Manager().Minions(), IsEmpty());

    Hold("Coin", 1800);
    Play("tap AddMinion/ButtonBuy\nexpect screen.windows lacks UIWindowLair\nwait 1\nexpect screen.windows has "
         "UIWindowLair");
    EXPECT_EQ(Held("Coin"), 1700);
    EXPECT_TRUE(Scene::Root().Find("LairWindow/Greeting")->IsActive());

    // The second and third together use up the remaining 1700. Three is the limit at this level,
    // so the bubble with the offer must then be gone.
    for (int more = 0; more < 2; ++more) {
        Tap({"LairWindow/ButtonClose", "LairBubble", "AddMinion/ButtonBuy"});
        Play("wait 0.5");
    }
    Tap({"LairWindow/ButtonClose"});
    EXPECT_EQ(Manager().Minions().size(), 3U);
    EXPECT_EQ(Held("Coin"), 0);
    EXPECT_FALSE(Scene::Root().Find("LairBubble")->IsActive());
}

TEST_F(MinionLair, DressesAndUndresses)
{
    Hire(2);
    Hold("Coin", 450);
    Hold("Gem", 12);
    Tap({"Minion_Lair", "ButtonClothing", "Wardrobe_Skin_Tutu", "Wardrobe_Skin_Tutu"});
    EXPECT_THAT(SkinsOn(StandIn()), ElementsAre("Skin_Tutu"));
    EXPECT_THAT(SkinsOn(Hired(0)), IsEmpty());

    // Here the second tap buys, and the two cost 450 together. The overalls take the place of the
    // apron, which goes back into stock.
    Tap({"Wardrobe_Skin_Apron", "Wardrobe_Skin_Apron", "Wardrobe_Skin_Overalls", "Wardrobe_Skin_Overalls"});
    EXPECT_EQ(Held("Coin"), 0);
    EXPECT_EQ(Held("Skin_Apron"), 1);

    // Closing the category drops what was only tried on, and gems take a third tap.
    Tap({"Wardrobe_Skin_Cape", "LairWindow/ButtonBack"});
    EXPECT_THAT(SkinsOn(StandIn()), ElementsAre("Skin_Overalls"));
    Tap({"ButtonAccessories", "Wardrobe_Skin_BunnyEars", "Wardrobe_Skin_BunnyEars"});
    EXPECT_EQ(Held("Gem"), 12);
    Tap({"Wardrobe_Skin_BunnyEars"});
    // The ears belong to another category, so the overalls stay on.
    EXPECT_THAT(SkinsOn(Hired(0)), ElementsAre("Skin_BunnyEars", "Skin_Overalls"));

    // What one takes off, the next puts on with one tap.
    Tap({"Wardrobe_Skin_BunnyEars", "LairWindow/ButtonNext", "Wardrobe_Skin_BunnyEars"});
    EXPECT_THAT(SkinsOn(Hired(0)), ElementsAre("Skin_Overalls"));
    EXPECT_EQ(Held("Skin_BunnyEars"), 0);
    Play("restart 0");
    EXPECT_THAT(SkinsOn(Hired(1)), ElementsAre("Skin_BunnyEars"));
}

TEST_F(MinionLair, EverySkinHasAPartOfTheMinion)
{
    Hire(1);
    for (const auto& skin : App::Definitions().GetDefinitions().Skins) {
        // With one in stock, putting the skin on does not depend on coins or gems.
        Hold(skin.Id, 1);
        Manager().BuyAndEquipSkin(Hired(0), skin);
        EXPECT_THAT(SkinsOn(Hired(0)), testing::Contains(skin.Model));
    }
}

TEST_F(MinionLair, KeepsANameAsTypedAndReportsErrorsAgain)
{
    Hire(3);
    // Going back from the first minion leads round to the last, which is why Hired(2) is the one
    // renamed.
    Tap({"Minion_Lair", "LairWindow/ButtonPrevious", "ButtonRename"});
    EXPECT_TRUE(App::ErrorManager().IgnoreErrors);
    // Worked out before typing, because the typed text is added to the old name. The markup and
    // the Cyrillic letters must come through unchanged.
    const std::string name = Hired(2).Save->Name + "<b>Жужа";
    Play("type <b>Жужа\nwait 0.2\nexpect screen.texts has " + name);
    EXPECT_EQ(Hired(2).Save->Name, name);
    EXPECT_FALSE(App::ErrorManager().IgnoreErrors);

    // Closing the window in the middle of a rename must switch error reporting on again too.
    Tap({"ButtonRename"});
    Scene::FindComponent<UIWindowLair>()->Close();
    Play("wait 0.2");
    EXPECT_FALSE(App::ErrorManager().IgnoreErrors);
}

TEST_F(MinionLair, GivesTheCameraBackAlsoOverARestart)
{
    Hire(1);
    const Vec3 town = Eye();
    Tap({"Minion_Lair"});
    EXPECT_GT(glm::distance(Eye(), town), 100);
    Tap({"LairWindow/ButtonClose"});
    EXPECT_LT(glm::distance(Eye(), town), 0.1f);
    // This time the lair is still open when the game restarts, so nothing has moved the camera
    // back beforehand.
    Tap({"Minion_Lair"});
    Play("restart 0");
    EXPECT_LT(glm::distance(Eye(), town), 0.1f);
}

} // namespace

} // namespace grellan
