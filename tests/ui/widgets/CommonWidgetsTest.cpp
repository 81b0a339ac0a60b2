/*
 * Tests shared widgets on a bare canvas, without a running game. A test lays out its widgets from
 * a short text, drives them with strokes, direct calls and a clock that moves only by Run, then
 * compares edges, states or the order of events. That order is gathered in one string, the story,
 * which the event handlers extend.
 */
#include "app/GameClasses.h"
#include "framework/GameEvents.h"
#include "host/widgets/WidgetTest.h"
#include "host/widgets/paint/WidgetMesh.h"
#include "ui/widgets/animations/HideAnimation.h"
#include "ui/widgets/animations/ShowAnimation.h"
#include "ui/widgets/buttons/UIConfirmGemButton.h"
#include "ui/widgets/drag/UIDraggable.h"
#include "ui/widgets/looks/DCustomUIShadow.h"
#include "ui/widgets/looks/MultiColor.h"
#include "ui/widgets/popups/UIPopup.h"

namespace grellan {

namespace {

class CommonWidgetsTest : public WidgetTest {
protected:
    // The layouts below name game components such as UIDraggable, so these are registered before a
    // test calls Show.
    CommonWidgetsTest() { RegisterGameClasses(); }

    void Note(auto& event, const char* what)
    {
        // An event that repeats, as one may on every move over a target, is noted once: a word is
        // skipped while the story already ends with it. Two separate events of one kind in a row
        // would therefore also read as one.
        event.Add(this, [this, what] { story += story.ends_with(what) ? "" : what; });
    }

    std::string story;
};

TEST_F(CommonWidgetsTest, GemsTakeTwoTapsInARowOnTheSameButton)
{
    Show("/A: UI/Pieces/GemButton\n/B: UI/Pieces/GemButton\n/Plain: UI/Pieces/Button");
    const auto tap = [this](const char* name) { return UIConfirmGemButton::CheckConfirmation(*canvas->Find(name)); };
    EXPECT_FALSE(tap("A"));
    EXPECT_TRUE(canvas->Find("A/Confirmation")->IsActive());
    // Tapping B takes back the question that A had asked, so A needs two fresh taps below. A
    // confirmed tap also uses up the question, and the next one asks again.
    EXPECT_FALSE(tap("B"));
    EXPECT_FALSE(tap("A"));
    EXPECT_TRUE(tap("A"));
    EXPECT_FALSE(canvas->Find("A/Confirmation")->IsActive());
    EXPECT_FALSE(tap("A"));

    // With forcing turned off, B agrees on its first tap. Plain, which has no confirmation to
    // show, still answers false.
    UIConfirmGemButton::SetForcedConfirmation(*canvas->Find("B"), false);
    EXPECT_TRUE(tap("B"));
    EXPECT_FALSE(tap("Plain"));
}

TEST_F(CommonWidgetsTest, AToolGoesHomeUnlessItIsDroppedOnItsTarget)
{
    Show(R"(
/Dish: {Use: UI/Pieces/Tool, /Tool: {UIDraggable: {Target: Crop}}}
/Crop: {RectTransform: {Anchor: Top, Size: 100}, Image: {}, UIDragTarget: {}})");
    auto& tool = Get<UIDraggable>("Tool");
    Note(tool.DraggableDragStarted, "start ");
    Note(tool.DraggableClicked, "tap ");
    Note(tool.DraggableInsideTarget, "over ");
    Note(tool.DraggableReleasedOnTarget, "hit ");
    Note(tool.DraggableReleasedOutsideTarget, "miss ");
    const auto home = Edges("Tool");
    // Heights grow upwards: the crop hangs from the top edge and is met at 910, above the dish at
    // 480.
    const Vec2 dish{270, 480}, crop{270, 910}, nowhere{50, 50};

    Stroke({dish});
    // The longer path also demands that the tool is a child of its dish again, not merely drawn at
    // the same place.
    EXPECT_EQ(Edges("Dish/Tool"), home);
    Stroke({dish, crop, nowhere});
    Run(0.3f);
    EXPECT_EQ(Edges("Dish/Tool"), home);
    Stroke({dish, crop});
    Run(0.3f);
    // After a hit the tool stays away from home until InstantReturn is called.
    EXPECT_NE(Edges("Tool"), home);
    tool.InstantReturn();
    EXPECT_EQ(Edges("Dish/Tool"), home);
    EXPECT_EQ(story, "start tap start over miss start over hit ");
}

TEST_F(CommonWidgetsTest, APopupAnnouncesItselfOnceAndCannotBeShownWhileItShrinks)
{
    Show("/Popups: {PopupManager: {}, /Hello: {Active: false, Use: UI/Pieces/Popup, UIPopup: {Style: Popup}}}");
    auto& popup = Get<UIPopup>("Hello");
    GameEvents::FullScreenPopupOpen.Add(this, [this] { story += "open "; });
    GameEvents::FullScreenPopupClose.Add(this, [this] { story += "close "; });

    // Only two of these calls count: the first Show opens and the Hide after 0.05 seconds closes.
    // Hiding a closed popup, showing it twice and showing it while it shrinks announce nothing.
    popup.Hide();
    popup.Show();
    popup.Show();
    Run(0.05f);
    popup.Hide();
    popup.Show();
    Run(1);
    EXPECT_EQ(story, "open close ");
    EXPECT_EQ(popup.State(), PopupAnimationState::Closed);
    EXPECT_FALSE(popup.BgBlocker->IsLive());

    popup.Show();
    Run(0.2f);
    EXPECT_EQ(popup.State(), PopupAnimationState::Open);
    Stroke({{270, 5}});
    EXPECT_EQ(popup.State(), PopupAnimationState::Closing);
}

TEST_F(CommonWidgetsTest, ShowingReturnsAnElementFromWhereverItsHidingHasGot)
{
    Show(R"(
/Bar:
  RectTransform: {Anchor: Bottom, Size: 100, At: [20, 30]}
  HideAnimation: {AnimationType: LeaveBottom, MoveOffset: 300, Duration: 0.5}
  ShowAnimation: {AnimationType: ArriveFromBottom, Duration: 0.2})");
    const auto home = Edges("Bar");
    // Hiding lasts 0.5 seconds, so 0.1 interrupts it half way and 1.0 lets it finish. Both must
    // lead back to the same edges.
    for (const float hiding : {0.1f, 1.0f}) {
        Get<HideAnimation>("Bar").Play();
        Run(hiding);
        EXPECT_LT(Edges("Bar")[1], home[1]);
        Get<ShowAnimation>("Bar").Play();
        Run(1);
        EXPECT_EQ(Edges("Bar"), home);
    }
}

TEST_F(CommonWidgetsTest, AColourOutsideTheListWarnsAndChangesNothing)
{
    Show("/Dot: {Image: {}, UIMultiColorImage: {Image: ., Colors: [white, black]}}");
    // Two colours allow the indexes 0 and 1. Index 1 paints the dot black, and 2 and -1 must leave
    // it so.
    for (const int index : {1, 2, -1})
        Get<UIMultiColorImage>("Dot").SetColor(index);
    EXPECT_EQ(Get<Image>("Dot").GetColor().r, 0);
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre("Multi color image out of index 2", "Multi color image out of index -1"));
}

TEST(ShadowTest, LayersSpreadOutUnderTheGraphicAndShareTheAlpha)
{
    WidgetMesh mesh{std::vector<DrawVertex>(6, {{100, 100}, {}, {9, 9, 9, 255}})};
    DCustomUIShadow({0, 0, 0, 1}, {8, -8}, 4, {0, 20}).DropShadowEffect(mesh);
    // Four layers and the graphic make 5 times 6 vertices. The graphic comes last, from vertex 24,
    // so that it is drawn over its shadow.
    ASSERT_EQ(mesh.Vertices.size(), 30u);
    EXPECT_EQ(mesh.Vertices[0].Position, Vec2(100, 100));
    // Vertex 12 opens the third layer, which lies 2/4 of the way out: (4, -4) from the offset and
    // (0, 10) from the spread, hence (104, 106). Its alpha is a quarter of 255, cut to 63.
    EXPECT_LT(glm::distance(mesh.Vertices[12].Position, Vec2(104, 106)), 0.01f);
    EXPECT_EQ(mesh.Vertices[12].Color, (Pixel{0, 0, 0, 63}));
    EXPECT_EQ(mesh.Vertices[24].Color, (Pixel{9, 9, 9, 255}));
}

} // namespace

} // namespace grellan
