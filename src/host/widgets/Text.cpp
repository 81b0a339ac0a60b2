/*
 * Reads and fits a label only when someone asks for the result, then paints it or finds links from
 * it. The setters merely drop what is stale; Layout() is the gate that reads the text again, fits
 * it into the frame and leaves the outcome in _layout and _shownSize. LineOrigin and the glyph and
 * caret painting use those two fields directly, so Layout() or ShownSize() has to run before them.
 * The layout measures in multiples of the font size, so its numbers are multiplied by _shownSize
 * to reach the frame's units.
 */
#include "host/widgets/Text.h"

#include "host/core/Strings.h"
#include "host/data/Theme.h"
#include "host/widgets/paint/Painter.h"

namespace grellan {
namespace {

// As room, it makes the excess minus infinity, so that axis never forces a smaller size.
constexpr float Unlimited = std::numeric_limits<float>::infinity();

} // namespace

Text::Text() : _outlineColor(Theme::ParseColor("text").value_or(Colors::Black))
{
    SetColor(_outlineColor);
    // Links still catch the pointer, because Catches also asks LinkAt.
    SetRaycastTarget(false);
}

void Text::SetText(std::string_view text)
{
    if (_text == text)
        return;
    _text = text;
    Invalidate();
}

void Text::SetPlain(bool plain)
{
    if (std::exchange(_plain, plain) != plain)
        Invalidate();
}

void Text::Invalidate()
{
    _isRead = false;
    // Colours are stored by character index, so they mean nothing once the characters change.
    _vertexColors.clear();
    if (IsLive())
        Frame().RequestLayout();
}

// Two caches work here: the text is read once per change, and fitted once per room.
const TextLayout& Text::Layout() const
{
    if (!std::exchange(_isRead, true)) {
        _layout.Read(PerRun<Fonts>(), _text, _bold, !_plain);
        // Forces a new fit below even if the room is the same as before.
        _fittedRoom.reset();
    }
    Vec2 room = Frame().Size();
    for (const int axis : {0, 1}) {
        // An axis that takes its size from the text cannot limit the text as well.
        if (room[axis] <= 0 || Frame().FitsContent(axis))
            room[axis] = Unlimited;
    }
    if (std::exchange(_fittedRoom, room) != room)
        FitInto(room);
    return _layout;
}

// Tries the full size, then 5% less each time: 40, 38, 36.1 and so on down to the smallest, which
// is accepted even if the text still overflows. A label whose size is already at or below the
// smallest keeps it, since the first pass returns.
void Text::FitInto(Vec2 room) const
{
    constexpr float ShrinkStep = 0.95f;
    constexpr float Slack = 0.5f;
    const float smallest = std::max(_minSize.value_or(_size / 2), 1.0f);
    for (_shownSize = _size;; _shownSize = std::max(smallest, _shownSize * ShrinkStep)) {
        // The width is passed in font sizes: a room of 200 at size 40 is 5.
        const bool wordsWhole = _layout.Wrap(_wrap ? room.x / _shownSize : Unlimited);
        const Vec2 excess = _layout.Size(_lineSpacing) * _shownSize - room;
        if (_shownSize <= smallest || (wordsWhole && excess.x <= Slack && excess.y <= Slack))
            return;
    }
}

float Text::ShownSize() const
{
    // Called for its effect: it brings _shownSize up to date.
    Layout();
    return _shownSize;
}

std::string Text::ShownText() const
{
    std::string shown;
    for (const auto& character : Layout().Characters())
        AppendCodePoint(shown, character.Code);
    return shown;
}

std::optional<Vec2> Text::ContentSize()
{
    return Layout().Size(_lineSpacing) * ShownSize();
}

// Where the line's baseline begins.
Vec2 Text::LineOrigin(size_t line) const
{
    const Rect area = Frame().GetRect();
    // The width is this line's but the height is the whole block's, so lines align sideways one by
    // one and move vertically together.
    const Vec2 block = Vec2(_layout.Lines()[line].Width, _layout.Size(_lineSpacing).y) * _shownSize;
    const Vec2 corner = area.min + (area.Size() - block) * PointOf(_align);
    // With y pointing up, the block's top is corner.y + block.y. At size 40 and spacing 1.2, each
    // baseline lies 48 below the last.
    return {corner.x, corner.y + block.y - (TextLayout::Baseline + line * _lineSpacing) * _shownSize};
}

std::vector<Rect> Text::DrawnAreas() const
{
    std::vector<Rect> areas;
    if (_size <= 0)
        return areas;
    const auto characters = Layout().Characters();
    for (size_t line = 0; line < _layout.Lines().size(); ++line) {
        size_t first = _layout.Lines()[line].First;
        // Leading invisible characters are left out of the box, and a line with nothing visible
        // gets none.
        while (first < _layout.Lines()[line].End && !characters[first].IsVisible())
            ++first;
        if (first == _layout.Lines()[line].End)
            continue;
        const Vec2 origin = LineOrigin(line);
        const float left = origin.x + characters[first].X * _shownSize;
        const float right = origin.x + _layout.Lines()[line].Width * _shownSize;
        const float descent = (TextLayout::LineHeight - TextLayout::Baseline) * _shownSize;
        areas.push_back({{left, origin.y - descent}, {right, origin.y + TextLayout::Baseline * _shownSize}});
    }
    return areas;
}

int Text::FindLink(Vec2 screen) const
{
    return LinkAt(Frame().ScreenToLocal(screen));
}

// Tests in font sizes, relative to each line's origin, and returns the first link that matches.
int Text::LinkAt(Vec2 point) const
{
    const auto links = Layout().Links();
    const auto characters = _layout.Characters();
    for (size_t link = 0; link < links.size(); ++link) {
        for (size_t line = 0; line < _layout.Lines().size(); ++line) {
            const size_t first = std::max(links[link].First, _layout.Lines()[line].First);
            const size_t end = std::min(links[link].End, _layout.Lines()[line].End);
            if (first >= end)
                continue;
            // The band is one line spacing high and centred on the line's own height, so the bands
            // of neighbouring lines meet without gap or overlap.
            const float below = TextLayout::Baseline - (TextLayout::LineHeight + _lineSpacing) / 2;
            const float right = characters[end - 1].X + characters[end - 1].Glyph.Advance;
            if (Rect{{characters[first].X, below}, {right, below + _lineSpacing}}.Contains((point - LineOrigin(line)) /
                                                                                           _shownSize))
                return int(link);
        }
    }
    return -1;
}

std::vector<Color>& Text::VertexColors()
{
    if (_vertexColors.empty()) {
        // Alpha is left at 1 here because ColorsOf applies Faded when painting.
        for (const auto& character : Layout().Characters())
            _vertexColors.insert(_vertexColors.end(), 4, character.Tint.value_or(GetColor().WithAlpha(1)));
    }
    return _vertexColors;
}

std::array<Color, 4> Text::ColorsOf(size_t character) const
{
    const Color own = _layout.Characters()[character].Tint.value_or(GetColor().WithAlpha(1));
    std::array<Color, 4> colors;
    // Character 3 owns vertices 12 to 15. Until VertexColors() has been called the list is empty
    // and the character's own colour serves.
    for (size_t corner = 0, vertex = character * 4; corner < 4; ++corner, ++vertex)
        colors[corner] = Faded(vertex < _vertexColors.size() ? _vertexColors[vertex] : own);
    return colors;
}

void Text::Paint(Painter& painter)
{
    if (Alpha() <= 0 || _size <= 0)
        return;
    // Shadow and outline are given for the full size, so an outline of 4 at size 40 becomes 2 at
    // 20. This call also refreshes the layout that PaintGlyphs reads.
    const float shrink = ShownSize() / _size;
    if (_shadow != 0)
        PaintGlyphs(painter, _shadow * shrink, _outline * shrink, Faded(_outlineColor));
    if (_outline > 0)
        PaintGlyphs(painter, 0, _outline * shrink, Faded(_outlineColor));
    PaintGlyphs(painter, 0, 0, std::nullopt);
    if (_caret)
        PaintCaret(painter);
}

void Text::PaintGlyphs(Painter& painter, float drop, float outline, const std::optional<Color>& color) const
{
    for (size_t line = 0; line < _layout.Lines().size(); ++line) {
        const Vec2 origin = LineOrigin(line);
        // Snapped once a line, after the drop, so all its glyphs share one row.
        const float baseline = painter.SnapToRow(origin.y - drop);
        for (size_t i = _layout.Lines()[line].First; i < _layout.Lines()[line].End; ++i) {
            const auto& character = _layout.Characters()[i];
            if (!character.IsVisible())
                continue;
            painter.DrawGlyph(character.Glyph, {origin.x + character.X * _shownSize, baseline}, _shownSize, outline,
                              color ? std::array{*color, *color, *color, *color} : ColorsOf(i));
        }
    }
}

void Text::PaintCaret(Painter& painter) const
{
    // In font sizes: at size 40 the bar is 3.2 wide and 40 high, and starts 6 below the baseline.
    constexpr Rect Caret{{0.03f, -0.15f}, {0.11f, 0.85f}};
    const auto characters = _layout.Characters();
    const float end = characters.empty() ? 0 : characters.back().X + characters.back().Glyph.Advance;
    const Vec2 pen = LineOrigin(_layout.Lines().size() - 1) + Vec2(end * _shownSize, 0);
    painter.DrawBox({{pen + Caret.min * _shownSize, pen + Caret.max * _shownSize}}, GetColor(), GetColor());
}

} // namespace grellan
