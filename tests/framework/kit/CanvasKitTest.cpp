/*
 * Tests the kit's canvas helpers on a laid-out screen: fitting a design to the window, opening web
 * addresses, and links inside text. The link tests listen to the device's event for opened
 * addresses, so they see exactly what would be handed on.
 */
#include "../../host/widgets/WidgetTest.h"

#include "framework/FrameworkClasses.h"
#include "framework/kit/OpenHyperlinks.h"
#include "host/platform/Device.h"
#include "host/platform/Screen.h"

namespace grellan {
namespace {

using testing::ElementsAre;

class CanvasKitTest : public WidgetTest {
protected:
    CanvasKitTest() { RegisterFrameworkClasses(); }
};

TEST_F(CanvasKitTest, TheAspectMatcherKeepsTheWholeDesignOnScreen)
{
    Screen::Resize({1280, 720});
    Show("CanvasScaler: {MatchWidthOrHeight: 0}\nCanvasAspectMatcher: {}\n/Design: {RectTransform: {Size: [1080, "
         "1920]}}");
    // Height is the tighter side: 720 / 1920 = 0.375 makes the design 405 wide, centred from 437.5
    // to 842.5 and rounded.
    EXPECT_THAT(Edges("Design"), ElementsAre(438, 0, 842, 720));
    Screen::Resize({270, 900});
    Frames();
    // Now width is tighter: 270 / 1080 = 0.25 makes it 480 high, with 210 left over above and
    // below.
    EXPECT_THAT(Edges("Design"), ElementsAre(0, 210, 270, 690));
}

// An address that a page or the server supplies must not start another program or read a file.
TEST_F(CanvasKitTest, OnlyWebAddressesOpen)
{
    std::vector<std::string> opened;
    Device::UrlOpened.Add(this, [&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@example.org", "example.org",
                                "https://example.org/a b", "https://example.org/\n--help", "; xdg-open ~", ""})
        EXPECT_FALSE(Device::OpenUrl(address)) << address;
    EXPECT_TRUE(Device::OpenUrl("http://example.org/?q=1&r=2"));
    EXPECT_TRUE(Device::OpenUrl("https://example.org/terms"));
    // As the requests read it: the scheme in any case, and one slash after it
    EXPECT_TRUE(Device::OpenUrl("HTTPS:/example.org/privacy"));
    EXPECT_THAT(opened,
                ElementsAre("http://example.org/?q=1&r=2", "https://example.org/terms", "https://example.org/privacy"));
    // Each refused address leaves one warning and does not reach the event.
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(8));
}

TEST_F(CanvasKitTest, ALinkOpensAndIsRecolouredAlone)
{
    Show(R"(
/Terms:
  Text: {Text: "Read<br><link=https://example.org/terms>a b</link>", Align: TopLeft, Color: black}
  OpenHyperlinks: {}
)");
    std::vector<std::string> opened;
    Device::UrlOpened.Add(this, [&](const std::string& address) { opened.push_back(address); });
    // The strokes fall on the first line, to the right of the link on the second line, and on the
    // link itself; only the last may open it.
    for (const Vec2 point : {Vec2(10, 940), Vec2(200, 890), Vec2(10, 890)})
        Stroke({point});
    EXPECT_THAT(opened, ElementsAre("https://example.org/terms"));

    const auto saved = Get<OpenHyperlinks>("Terms").SetLinkToColor(0, [](int character, int vertex) {
        return Color{float(character), float(vertex), 0, 1};
    });
    const auto& colors = Get<Text>("Terms").VertexColors();
    ASSERT_EQ(saved.size(), 3u);
    // Each character of the link has a saved list indexed by vertex of the whole text, taken
    // before the recolouring.
    EXPECT_EQ(saved[0][20], Colors::Black);
    EXPECT_EQ(colors[19], Colors::Black);
    EXPECT_EQ(colors[24], Colors::Black) << "the space";
    // Four vertices go to each character and the line break counts as one, so the link's a starts
    // at 5 x 4 = 20, the space at 24 and b at 28. The callback gets the place within the link, 2
    // for b, and the vertex within the text. The space is left alone.
    EXPECT_EQ(colors[31], (Color{2, 31, 0, 1}));
}

} // namespace
} // namespace grellan
