/*
 * Checks buttons, scroll lists, sliders and input fields by playing pointer strokes and typed
 * input on a canvas. A test shows a layout, strokes across it and then compares click counts,
 * values or the edges of widgets. Edges come as left, bottom, right and top, with y counting
 * upwards.
 */
#include "WidgetTest.h"

#include "host/widgets/Button.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/InputField.h"
#include "host/widgets/ScrollRect.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Widgets.h"

namespace grellan {
namespace {

using testing::ElementsAre;

constexpr Vec2 Middle{270, 480};

class ControlsTest : public WidgetTest {
protected:
    void CountClicks(std::string_view path)
    {
        Get<Button>(path).OnClick.Add(this, [this] { ++clicks; });
    }

    // Starts the count afresh for this stroke. A stroke of a single point is a tap.
    int ClicksOf(std::initializer_list<Vec2> stroke)
    {
        clicks = 0;
        Stroke(stroke);
        return clicks;
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnItAndFree)
{
    Show(R"(
/Window:
  CanvasGroup: {}
  /Ok:
    RectTransform: {Size: 100}
    Button: {Reach: 10}
    /Icon: {RectTransform: {Size: 20}, Image: {}}
/Label: {Text: {Text: Texts let the pointer through}}
/Cover: {Active: false, Image: {Color: clear}}
)");
    CountClicks("Ok");
    // Half the size plus the reach makes 60 in each direction, so a point 55 away still hits the
    // button and one 65 away misses.
    EXPECT_EQ(ClicksOf({Middle, Middle + 55.0f}), 1);
    EXPECT_EQ(ClicksOf({Middle, Middle + 65.0f}), 0);
    EXPECT_EQ(ClicksOf({Middle + 65.0f, Middle}), 0);

    canvas->Find("Cover")->SetActive(true);
    EXPECT_EQ(ClicksOf({Middle}), 0);
    canvas->Find("Cover")->SetActive(false);

    Get<CanvasGroup>("Window").SetInteractable(false);
    EXPECT_EQ(ClicksOf({Middle}), 0);
    // A group that is not interactable still stops the pointer. It lets it through once it no
    // longer blocks raycasts.
    EXPECT_TRUE(Widgets::IsPointerOverUI());
    Get<CanvasGroup>("Window").SetBlocksRaycasts(false);
    EXPECT_FALSE(Widgets::IsPointerOverUI());
}

TEST_F(ControlsTest, ANestedCanvasSortsAboveItsLaterSiblings)
{
    Show("/Raised: {Canvas: {SortOrder: 1}, Button: {}}\n/Later: {Image: {}}");
    EXPECT_EQ(Widgets::TopmostAt(Middle), canvas->Find("Raised"));
}

TEST_F(ControlsTest, AButtonMayVanishUnderTheFingerOrInItsOwnClick)
{
    Show("/Under: {Button: {}}\n/Over: {Button: {}}");
    CountClicks("Under");
    // The press lands on Over, so the release on Under, which is uncovered meanwhile, must not
    // count as its click.
    Point(Middle, true);
    canvas->Find("Over")->DestroyNow();
    Point(Middle, false);
    EXPECT_EQ(clicks, 0);

    Get<Button>("Under").OnClick.Add(this, [this] { canvas->DestroyNow(); });
    EXPECT_EQ(ClicksOf({Middle}), 1);
    EXPECT_EQ(ClicksOf({Middle}), 0);
}

class ScrollTest : public ControlsTest {
protected:
    ScrollTest()
    {
        Show(R"(
/List:
  RectTransform: {Size: 400}
  ScrollRect: {}
  /Rows:
    RectTransform: {Fit: Height}
    Column: {}
    /First: {RectTransform: {Size: [0, 1500]}, Button: {}}
    /Last: {RectTransform: {Size: [0, 100]}}
)");
        list = &Get<ScrollRect>("List");
        CountClicks("First");
    }

    Ref<ScrollRect> list;
};

TEST_F(ScrollTest, ADragCancelsTheClickAndGlidesOn)
{
    // The list is 400 high around y 480, so it spans 280 to 680.
    EXPECT_EQ(Edges("First")[3], 680);
    EXPECT_EQ(ClicksOf({Middle, Middle + 4.0f}), 1);
    // The first row reaches down this far, but the list ends at 280.
    EXPECT_EQ(ClicksOf({{270, 100}}), 0) << "clipped away";

    EXPECT_EQ(ClicksOf({Middle, {270, 500}, {270, 520}, {270, 540}}), 0);
    Run(3);
    const float rest = list->Offset();
    EXPECT_GT(rest, 100);
    EXPECT_EQ(Edges("First")[3], 680 + RoundToInt(rest));
    Run(1);
    EXPECT_EQ(list->Offset(), rest);
}

TEST_F(ScrollTest, ItComesToRestWithinItsContent)
{
    Stroke({Middle, {270, 460}, {270, 200}});
    EXPECT_LT(list->Offset(), 0);
    Run(2);
    EXPECT_EQ(list->Offset(), 0);

    list->Reveal(Get<RectTransform>("Last"));
    // The last row's bottom meets the list's, so neither revealing nor the wheel may scroll
    // further.
    EXPECT_EQ(Edges("Last")[1], 280);
    Point(Middle, false);
    Input::PostWheel(-3);
    Frames();
    EXPECT_EQ(Edges("Last")[1], 280);

    // The rows now add up to 600 in a list of 400, which leaves at most 200 to scroll.
    Get<RectTransform>("First").SetSizeDelta({0, 500});
    Frames();
    EXPECT_EQ(list->Offset(), 200);
}

TEST_F(ScrollTest, ACancelledDragLeavesItStill)
{
    // The step to 500 turns the press into a drag, and the next 30 units scroll the list. Once
    // cancelled, it neither follows the pointer to 600 nor glides.
    for (const float y : {480, 500, 530})
        Point({270, y}, true);
    list->CancelDrag();
    Stroke({{270, 600}});
    Run(1);
    EXPECT_EQ(list->Offset(), 30);
}

TEST_F(ControlsTest, ASliderStretchesItsFillAndMovesOnlyByAHandle)
{
    Show(R"(
/Bar:
  RectTransform: {Anchor: BottomLeft, Size: [200, 20]}
  Image: {}
  Slider: {Fill: Fill, MaxValue: 50}
  /Fill: {Image: {}}
/Volume:
  RectTransform: {Size: [200, 20]}
  Slider: {Handle: Knob, MaxValue: 4, WholeNumbers: true}
  /Knob: {RectTransform: {Size: 30}}
)");
    Slider& bar = Get<Slider>("Bar");
    bar.SetValue(80);
    // The value was held to the old maximum of 50, a quarter of the new one, so the fill covers 50
    // of 200. The stroke changes nothing because this slider has no handle.
    bar.SetMaxValue(200);
    Stroke({{150, 10}});
    EXPECT_THAT(Edges("Fill"), ElementsAre(0, 0, 50, 20));
    bar.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar.GetValue(), 0);

    // The slider spans x 170 to 370, so 315 is 145 / 200 * 4 = 2.9, rounded to 3. The knob, 30
    // wide, is then centred on 320 and begins at 305.
    Stroke({Middle, {315, 700}});
    EXPECT_EQ(Get<Slider>("Volume").GetValue(), 3);
    EXPECT_EQ(Edges("Knob")[0], 305);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersUpToItsLimit)
{
    Show(R"(
/Name:
  RectTransform: {Size: [300, 60]}
  InputField: {Label: Typed, Placeholder: Hint, CharacterLimit: 6}
  /Typed: {Text: {}}
  /Hint: {Text: {Text: Name}}
)");
    std::vector<std::string> ended;
    Get<InputField>("Name").OnEndEdit.Add(this, [&](const std::string& text) { ended.push_back(text); });
    Input::PostText("unheard");
    Frames();

    Stroke({Middle});
    // The line break is dropped and the limit of 6 keeps "<b>ñéü". Backspace must remove the whole
    // ü and not just one of its bytes.
    Input::PostText("<b>\nñéü-too long");
    Input::PostKey(Key::Backspace);
    Frames(2);
    Stroke({{10, 10}});
    // Tapping elsewhere has already ended the edit, so Enter must not report it a second time.
    Input::PostKey(Key::Enter);
    Frames();
    EXPECT_THAT(ended, ElementsAre("<b>ñé"));
    EXPECT_EQ(Get<Text>("Typed").ShownText(), "<b>ñé");
    EXPECT_FALSE(canvas->Find("Hint")->IsActive());
}

} // namespace
} // namespace grellan
