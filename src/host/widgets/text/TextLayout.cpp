/*
 * Reads marked-up text into characters with glyphs, then breaks them into lines. Read consumes the
 * text from the front and lets ApplyTag change a Pen, whose state Append puts on the characters
 * that follow. Wrap works on the stored characters alone, so one Read can be wrapped again at
 * other widths, and Size measures the lines of the last Wrap. Lines and links refer to characters
 * by index, with the end excluded.
 */
#include "host/widgets/text/TextLayout.h"

#include "host/core/Strings.h"
#include "host/data/Theme.h"

#include <algorithm>

namespace grellan {
namespace {

// The value of a tag of the form name=value or name="value".
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix)
{
    if (!tag.starts_with(prefix))
        return {};
    tag.remove_prefix(prefix.size());
    // At least two characters, so that a lone quote is not taken for both ends.
    const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

} // namespace

void TextLayout::Read(Fonts& fonts, std::string_view text, bool bold, bool markup)
{
    _characters.clear();
    _links.clear();
    // Bold is a counter: bold text starts at 1, and a closing tag that takes it to 0 makes it
    // regular.
    Pen pen{.Tints = {}, .Bold = bold};
    while (!text.empty()) {
        const size_t close = markup && text.front() == '<' ? text.find('>') : text.npos;
        // A tag that ApplyTag turns down is shown as text: its opening bracket is appended and
        // reading goes on right after it.
        if (close != text.npos && ApplyTag(fonts, text.substr(1, close - 1), pen))
            text.remove_prefix(close + 1);
        else
            Append(fonts, TakeCodePoint(text), pen);
    }
}

void TextLayout::Append(Fonts& fonts, char32_t code, const Pen& pen)
{
    Character& character = _characters.emplace_back();
    character.Code = code;
    // Control characters borrow the glyph of the space, while Code still holds the newline that
    // Wrap looks for.
    character.Glyph = fonts.Find(std::max(code, U' '), pen.Bold > 0);
    if (!pen.Tints.empty())
        character.Tint = pen.Tints.back();
    // A link opened after two characters starts as 2 to 2 and has grown to 2 to 4 two characters
    // later.
    if (pen.InLink)
        _links.back().End = _characters.size();
}

bool TextLayout::ApplyTag(Fonts& fonts, std::string_view tag, Pen& pen)
{
    if (const auto name = ValueOf(tag, "color=")) {
        const auto tint = Theme::ParseColor(*name);
        if (tint)
            pen.Tints.push_back(*tint);
        return tint.has_value();
    }
    if (const auto address = ValueOf(tag, "link=")) {
        _links.push_back({std::string(*address), _characters.size(), _characters.size()});
        pen.InLink = true;
    } else if (tag == "/color" && !pen.Tints.empty())
        pen.Tints.pop_back();
    else if (tag == "/link")
        pen.InLink = false;
    else if (tag == "b")
        ++pen.Bold;
    else if (tag == "/b")
        --pen.Bold;
    else if (tag == "br")
        Append(fonts, U'\n', pen);
    else
        return false;
    return true;
}

// Places characters from the left and, on overflow, goes back to the start of the current word.
// With advances of 0.5 and a width of 2, "aaa bb" overflows at the first b (2.0 + 0.5), so i
// returns to 4 and the lines are 0 to 4 and 4 to 6. A word that fills the line from its start is
// cut where it overflows instead. The test i > lineStart grants every line one character, without
// which a narrow width would loop forever.
bool TextLayout::Wrap(float width)
{
    constexpr float RoundingSlack = 0.001f;
    _lines.clear();
    bool wordsWhole = true;
    size_t lineStart = 0;
    size_t wordStart = 0;
    float x = 0;
    for (size_t i = 0; i < _characters.size();) {
        Character& character = _characters[i];
        if (character.IsVisible() && i > lineStart && x + character.Glyph.Advance > width + RoundingSlack) {
            if (wordStart > lineStart)
                i = wordStart;
            else
                wordsWhole = false;
        } else {
            character.X = x;
            x += character.Glyph.Advance;
            ++i;
            if (!character.IsVisible())
                wordStart = i;
            // A newline belongs to the line that it ends.
            if (character.Code != U'\n')
                continue;
        }
        AddLine(lineStart, i);
        lineStart = i;
        x = 0;
    }
    // Runs even with nothing left, so an empty text has one empty line and a final newline opens
    // another.
    AddLine(lineStart, _characters.size());
    return wordsWhole;
}

void TextLayout::AddLine(size_t first, size_t end)
{
    // Trailing blanks stay in the line's range but do not count towards its width.
    size_t last = end;
    while (last > first && !_characters[last - 1].IsVisible())
        --last;
    const float width = last > first ? _characters[last - 1].X + _characters[last - 1].Glyph.Advance : 0;
    _lines.push_back({first, end, width});
}

Vec2 TextLayout::Size(float lineSpacing) const
{
    // The first line adds LineHeight and each further one lineSpacing: three lines at 1.2 give 1 -
    // 1.2 + 3.6 = 3.4.
    Vec2 size{0, LineHeight - lineSpacing};
    for (const Line& line : _lines)
        size = {std::max(size.x, line.Width), size.y + lineSpacing};
    return size;
}

} // namespace grellan
