/*
 * Builds small canvases from YAML text and checks where the layout puts things, as pixel edges
 * read through the fixture's Edges. Each test shows a scene, compares it with edges worked out by
 * hand, then changes something and compares again. Y runs upwards from the bottom of the 540x960
 * screen. Moves and copies are read back at once, whereas Frames runs first after a change of
 * text, activity or screen size.
 */
#include "WidgetTest.h"

#include "host/platform/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Text.h"
#include "host/widgets/Widgets.h"

namespace grellan {
namespace {

using testing::ElementsAre;
using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchorsPlaceRectanglesAndHoldThemThroughAResize)
{
    Show(R"(
/Fill: {Image: {}}
/Bar: {RectTransform: {Anchor: Top, Size: [0, 100], Margin: [10, 20, 30, 40]}}
/Group:
  /Corner: {RectTransform: {Anchor: BottomRight, Size: 50, At: [-5, 8]}}
/Half: {RectTransform: {AnchorMin: [0.5, 0], AnchorMax: [1, 0.5], Size: -20}}
)");
    EXPECT_THAT(Edges("Fill"), ElementsAre(0, 0, 540, 960));
    // The margins count left, top, right and bottom: 10, 960 - 20 and 540 - 30 give three edges,
    // the height of 100 gives 840, and the 40 does not show in a bar held at the top.
    EXPECT_THAT(Edges("Bar"), ElementsAre(10, 840, 510, 940));
    EXPECT_THAT(Edges("Corner"), ElementsAre(485, 8, 535, 58));
    // The anchors span 270 to 540 by 0 to 480, and a size of -20 takes 10 off each side.
    EXPECT_THAT(Edges("Half"), ElementsAre(280, 10, 530, 470));

    SceneObject& corner = *canvas->Find("Corner");
    corner.SetLocalPosition(corner.LocalPosition() + Vec3(-10, 0, 0));
    EXPECT_EQ(Get<RectTransform>("Corner").AnchoredPosition(), Vec2(-15, 8));
    // Inactive during the resize, the corner must still follow it: its right edge becomes 800 - 15
    // = 785.
    corner.SetActive(false);
    Screen::Resize({800, 600});
    Frames();
    EXPECT_THAT(Edges("Bar"), ElementsAre(10, 480, 770, 580));
    EXPECT_THAT(Edges("Corner"), ElementsAre(735, 8, 785, 58));
}

TEST_F(LayoutTest, ACopyAnchorsInItsNewParentAndAMovedObjectStaysPut)
{
    Show(R"(
/Small:
  RectTransform: {Size: 100}
  /Badge: {RectTransform: {Anchor: TopLeft, Size: 10, At: [4, -4]}}
)");
    Instantiate(canvas->Find("Badge"), canvas)->SetName("Copy");
    EXPECT_THAT(Edges("Copy"), ElementsAre(4, 946, 14, 956));
    // The copy kept its offsets and so went to the canvas corner, but a change of parent keeps the
    // place on screen, here 220 + 4 = 224 from the left.
    canvas->Find("Badge")->SetParent(canvas);
    EXPECT_THAT(Edges("Badge"), ElementsAre(224, 516, 234, 526));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesGaps)
{
    Show(R"(
/Row:
  RectTransform: {Anchor: Bottom, Size: [0, 100]}
  Row: {Padding: 10, Spacing: 20}
  /Background: {RectTransform: {IgnoreLayout: true}}
  /Fixed: {RectTransform: {Size: [80, 40]}}
  /Left: {Image: {}}
  /Right: {Image: {}}
)");
    EXPECT_THAT(Edges("Background"), ElementsAre(0, 0, 540, 100));
    EXPECT_THAT(Edges("Fixed"), ElementsAre(10, 30, 90, 70));
    // Of the 540, padding takes 20, two gaps 40 and Fixed 80, so Left and Right share 400, and
    // Right starts at 10 + 80 + 20 + 200 + 20 = 330.
    EXPECT_THAT(Edges("Right"), ElementsAre(330, 10, 530, 90));

    canvas->Find("Left")->SetActive(false);
    canvas->Find("Fixed")->Destroy();
    Frames();
    EXPECT_THAT(Edges("Right"), ElementsAre(10, 10, 530, 90));
}

TEST_F(LayoutTest, NestedFitsFollowTheirContentWithinTheFrame)
{
    Show(R"(
/Card:
  RectTransform: {Anchor: Top, Size: [220, 0], Fit: Height}
  Column: {Padding: 5}
  /Story: {RectTransform: {Fit: Height}, Text: {Text: One, Size: 50, LineSpacing: 1}}
  /Grid:
    RectTransform: {Fit: Height}
    GridLayout: {Cell: 100, Spacing: 10}
    /Cell: {Image: {}}
)");
    EXPECT_THAT(Edges("Card"), ElementsAre(160, 800, 380, 960));

    Get<Text>("Story").SetText("Several words");
    Instantiate(canvas->Find("Cell"), canvas->Find("Grid"));
    Instantiate(canvas->Find("Cell"), canvas->Find("Grid"))->SetName("Third");
    Frames();
    // The text now takes two lines of 50, and as 100 + 10 + 100 just fits the inner width of 210,
    // the third cell starts a second row: 5 + 100 + 210 + 5 = 320.
    EXPECT_THAT(Edges("Card"), ElementsAre(160, 640, 380, 960));
    EXPECT_THAT(Edges("Third"), ElementsAre(165, 645, 265, 745));
}

TEST_F(LayoutTest, CanvasesInTheWorldAgreeWithTheCamera)
{
    canvas = Build(R"(
/Eye: {Position: [3, 9, -6], Rotation: [50, 20, 0], Camera: {IsMain: true}}
/Screen:
  Canvas: {Mode: Camera, PlaneDistance: 2}
  CanvasScaler: {}
  /Marker: {RectTransform: {Anchor: BottomLeft, Size: 100, At: [200, 400]}, Image: {}}
/World:
  Canvas: {Mode: World, SortOrder: 5}
  Scale: 0.01
  /Bubble: {RectTransform: {Size: 100}, FaceCamera: {}, Image: {}}
)");
    Frames();
    const Camera& camera = Get<Camera>("Eye");
    const auto marker = canvas->Find("Marker"), bubble = canvas->Find("Bubble");
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(marker->Position())), Vec2(100, 200)), 0.1f);

    bubble->SetPosition(camera.ScreenToWorldPoint({120, 220, 12}));
    const Rect shown = Get<RectTransform>("Bubble").ScreenRect();
    EXPECT_LT(glm::distance(shown.Center(), Vec2(120, 220)), 0.1f);
    EXPECT_NEAR(shown.Width(), shown.Height(), 0.1f);
    const auto hits = Widgets::Raycast({120, 220});
    // The marker covers pixels 100 to 150 by 200 to 250 on a plane 2 units away, and comes before
    // the bubble at 12 although the bubble's canvas has a sort order of 5.
    EXPECT_THAT(std::vector(hits.begin(), hits.end()), ElementsAre(marker, bubble));

    camera.Object().SetPosition({4, 9, -6});
    marker->SetPosition(Get<Canvas>("Screen").ScreenToWorld({300, 500}));
    Frames();
    EXPECT_THAT(Edges("Marker"), ElementsAre(300, 500, 350, 550));
}

} // namespace
} // namespace grellan
