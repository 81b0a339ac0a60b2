#pragma once

#include "host/widgets/Graphic.h"
#include "host/widgets/text/TextLayout.h"

#include <fmt/core.h>

namespace grellan {

// A label. It wraps inside its rectangle and shrinks when that is not enough. TextLayout lists its markup.
class Text : public Graphic {
    CLASS(Text, Graphic);

public:
    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void SetText(std::integral auto number) { SetText(std::to_string(number)); }
    template <class First, class... Rest>
    void SetText(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
    {
        SetText(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    // For what the player has typed: tags are shown as they stand.
    void SetPlain(bool plain);
    void ShowCaret(bool shown) { _caret = shown; }

    // The result of fitting it into its rectangle
    const TextLayout& Layout() const;
    float ShownSize() const;
    std::string ShownText() const;
    // The index in Layout().Links() of the link at a pixel, or -1.
    int FindLink(Vec2 screen) const;
    // One box a line, around its characters as they are laid out.
    std::vector<Rect> DrawnAreas() const override;
    // Four for each character, round from the bottom left by the top left. Changes last until the text changes.
    std::vector<Color>& VertexColors();

private:
    std::optional<Vec2> ContentSize() override;
    void Paint(Painter& painter) override;
    bool Catches(Vec2 point) const override { return Base::Catches(point) || LinkAt(point) >= 0; }

    void Invalidate();
    void FitInto(Vec2 room) const;
    Vec2 LineOrigin(size_t line) const;
    int LinkAt(Vec2 point) const;
    std::array<Color, 4> ColorsOf(size_t character) const;
    void PaintGlyphs(Painter& painter, float drop, float outline, const std::optional<Color>& color) const;
    void PaintCaret(Painter& painter) const;

    std::string _text;
    float _size = 40;
    std::optional<float> _minSize; // half the size unless given
    bool _bold = true;
    Alignment _align = Alignment::Center;
    bool _wrap = true;
    float _lineSpacing = 1.2f;
    bool _plain = false;
    float _outline = 0;
    float _shadow = 0; // how far a copy in the outline's colour drops below it
    Color _outlineColor;
    FIELDS(_text, _size, _minSize, _bold, _align, _wrap, _lineSpacing, _plain, _outline, _shadow, _outlineColor);

    bool _caret = false;
    std::vector<Color> _vertexColors;
    mutable TextLayout _layout;
    mutable bool _isRead = false;
    mutable std::optional<Vec2> _fittedRoom;
    mutable float _shownSize = 0;
};

} // namespace grellan
