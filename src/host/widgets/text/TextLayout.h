#pragma once

#include "host/core/Math.h"
#include "host/widgets/text/Fonts.h"

#include <optional>
#include <span>
#include <string_view>

namespace grellan {

// Turns a text into lines of placed characters. Lengths are in ems, so one reading serves every font size.
// Markup is <color=#rrggbb> or <color=name>, <b> and <link=address>, each with its closing tag, and <br>.
class TextLayout {
public:
    // The height of a line without leading, and where its baseline lies below its top: capitals end up centred.
    static constexpr float LineHeight = 1.0f;
    static constexpr float Baseline = 0.85f;

    struct Character {
        char32_t Code = 0;
        grellan::Glyph Glyph;
        std::optional<Color> Tint;
        float X = 0;

        bool IsVisible() const { return Code > U' '; }
    };
    struct Line {
        size_t First = 0;
        size_t End = 0;
        float Width = 0;
    };
    struct Link {
        std::string Id;
        size_t First = 0;
        size_t End = 0;
    };

    void Read(Fonts& fonts, std::string_view text, bool bold, bool markup);
    // Breaks lines between words where it can; false when a word had to be split.
    bool Wrap(float width);

    std::span<const Character> Characters() const { return _characters; }
    std::span<const Line> Lines() const { return _lines; }
    std::span<const Link> Links() const { return _links; }
    Vec2 Size(float lineSpacing) const;

private:
    struct Pen {
        std::vector<Color> Tints;
        int Bold = 0;
        bool InLink = false;
    };

    void Append(Fonts& fonts, char32_t code, const Pen& pen);
    bool ApplyTag(Fonts& fonts, std::string_view tag, Pen& pen);
    void AddLine(size_t first, size_t end);

    std::vector<Character> _characters;
    std::vector<Line> _lines;
    std::vector<Link> _links;
};

} // namespace grellan
