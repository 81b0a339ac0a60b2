/*
 * Checks how a label turns its text into lines and picks its size, and that fonts cover several
 * scripts. The label tests read the finished layout back through LinesOf, which ends each line
 * with a bar, so even an empty text gives one bar.
 */
#include "WidgetTest.h"

#include "host/core/Strings.h"
#include "host/widgets/Text.h"

namespace grellan {
namespace {

using TextTest = WidgetTest;

std::string LinesOf(const Text& label)
{
    std::string shown;
    for (const auto& line : label.Layout().Lines()) {
        std::string text;
        for (size_t i = line.First; i < line.End; ++i)
            AppendCodePoint(text, label.Layout().Characters()[i].Code);
        shown += std::string(Trim(text)) + '|';
    }
    return shown;
}

TEST_F(TextTest, ReadsMarkupAndWraps)
{
    // With both sizes at 20 the text cannot shrink, so it has to wrap, and a word wider than 150
    // is split.
    Show("/Label: {RectTransform: {Size: [150, 500]}, Text: {Size: 20, MinSize: 20}}");
    Text& label = Get<Text>("Label");
    const std::pair<const char*, const char*> cases[] = {
        {"", "|"},
        {"strawberry jam and cream", "strawberry jam|and cream|"},
        {"a\n\nb<br>c", "a||b|c|"},
        {"WWWWWWWWWW", "WWWWWWW|WWW|"},
        {"1 < 2 <i>", "1 < 2 <i>|"},
        {"<color=no>", "<color=no>|"},
        {"bad \xff\xc3", "bad \uFFFD\uFFFD|"},
        {"<color=\"red\">3</color>/5", "3/5|"},
    };
    for (const auto& [text, lines] : cases) {
        label.SetText(text);
        EXPECT_EQ(LinesOf(label), lines);
    }
    // These look at the last case of the list: the 3 stands inside the colour tag and the slash
    // after it.
    EXPECT_TRUE(label.Layout().Characters()[0].Tint);
    EXPECT_FALSE(label.Layout().Characters()[1].Tint);
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordAndGrowsBack)
{
    Show("/Label: {RectTransform: {Size: [200, 200]}, Text: {Text: Marshmallows, Size: 40}}");
    Text& label = Get<Text>("Label");
    EXPECT_EQ(LinesOf(label), "Marshmallows|");
    EXPECT_LT(label.ShownSize(), 35);
    label.Frame().SetSize({20, 20});
    // Twelve letters cannot fit here, yet the size stops at 20.
    EXPECT_EQ(label.ShownSize(), 20);
    label.Frame().SetSize({400, 40});
    EXPECT_EQ(label.ShownSize(), 40);
}

TEST(FontsTest, FallsBackForOtherScriptsAndNamesAMissingFont)
{
    Fonts fonts;
    for (const char32_t letter : {U'ж', U'ジ', U'糖'}) {
        // The cast prints a failing letter as its code point, such as 1078 for the first.
        EXPECT_NE(fonts.Find(letter, true).Index, 0) << int(letter);
        EXPECT_NE(fonts.Find(letter, false).Index, 0) << int(letter);
    }
    EXPECT_THAT([] { Fonts("/nowhere"); }, FailsWith("fonts-quicksand"));
}

} // namespace
} // namespace grellan
