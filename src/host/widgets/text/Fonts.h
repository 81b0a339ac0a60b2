#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace grellan {

// One shape of one font file. Lengths are in ems.
struct Glyph {
    uint16_t Face = 0;
    uint16_t Index = 0;
    float Advance = 0;
};

// A rasterised glyph: rows of coverage from the top, and where its top left corner lies from the pen.
struct GlyphCoverage {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Alpha;
};

// The game's typeface in two weights, with fallbacks for the scripts it lacks.
class Fonts {
public:
    // Glyphs are rasterised this many times too wide, so that they stay sharp between pixel columns.
    static constexpr int Oversampling = 2;

    // Throws when the typeface is not installed.
    explicit Fonts(const std::string& folder = "/usr/share/fonts/truetype");
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    Glyph Find(char32_t character, bool bold);
    GlyphCoverage Rasterise(Glyph glyph, float pixelsPerEm, float outlinePixels);

private:
    enum Face : uint16_t { Medium, Bold, FallbackMedium, FallbackBold, FallbackEastAsian, FaceCount };

    Glyph Look(char32_t character, bool bold) const;

    FT_LibraryRec_* _library = nullptr;
    std::array<FT_FaceRec_*, FaceCount> _faces{};
    std::array<std::unordered_map<char32_t, Glyph>, 2> _glyphsByWeight;
};

} // namespace grellan
