/*
 * Picks a font face for each character and renders glyphs to coverage maps through FreeType. Find
 * caches its choice per weight, with an advance that holds for any size; Rasterise takes that
 * glyph and a concrete pixel size.
 */
#include "host/widgets/text/Fonts.h"

#include "host/core/Error.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

namespace grellan {
namespace {

// The order matters: Face values index both this list and _faces.
constexpr std::array FaceFiles{"/quicksand/Quicksand-Medium.ttf", "/quicksand/Quicksand-Bold.ttf",
                               "/dejavu/DejaVuSans.ttf", "/dejavu/DejaVuSans-Bold.ttf",
                               "/droid/DroidSansFallbackFull.ttf"};

FT_Pos ToSubpixels(float pixels)
{
    // FreeType counts in 64ths of a pixel, so 1.5 becomes 96.
    return std::lround(pixels * 64);
}

void Thicken(FT_Library library, FT_Glyph& shape, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker))
        return;
    FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // On success this frees the old glyph and points shape at the new one; on failure the plain
    // glyph stays.
    FT_Glyph_Stroke(&shape, stroker, true);
    FT_Stroker_Done(stroker);
}

GlyphCoverage CoverageOf(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphCoverage coverage{glyph.left, glyph.top, int(bitmap.width), int(bitmap.rows), {}};
    // Rows in the bitmap may be padded to its pitch, so they are copied one by one into a tightly
    // packed array.
    for (int y = 0; y < coverage.Height; ++y)
        std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width, std::back_inserter(coverage.Alpha));
    return coverage;
}

} // namespace

Fonts::Fonts(const std::string& folder)
{
    if (FT_Init_FreeType(&_library))
        throw Error("Cannot start FreeType");
    for (size_t face = 0; face < FaceCount; ++face) {
        const std::string file = folder + FaceFiles[face];
        // Only the faces before FallbackMedium are required; Look skips any other that did not
        // load.
        if (FT_New_Face(_library, file.c_str(), 0, &_faces[face]) == 0 || face >= FallbackMedium)
            continue;
        // The destructor does not run when a constructor throws. This also frees the faces opened
        // so far.
        FT_Done_FreeType(_library);
        throw Error("Missing font {} (install the package fonts-quicksand)", file);
    }
}

Fonts::~Fonts()
{
    FT_Done_FreeType(_library);
}

Glyph Fonts::Find(char32_t character, bool bold)
{
    const auto [entry, isNew] = _glyphsByWeight[bold].try_emplace(character);
    if (isNew)
        entry->second = Look(character, bold);
    return entry->second;
}

Glyph Fonts::Look(char32_t character, bool bold) const
{
    // The last face has one weight only, but draws Chinese and Japanese.
    const std::array chain = bold ? std::array{Bold, FallbackBold, FallbackEastAsian}
                                  : std::array{Medium, FallbackMedium, FallbackEastAsian};
    const auto found = std::ranges::find_if(
        chain, [&](Face candidate) { return _faces[candidate] && FT_Get_Char_Index(_faces[candidate], character); });
    // When no face has the character, the main face is used with index 0, its missing-glyph shape.
    const Face face = found == chain.end() ? chain.front() : *found;

    const FT_UInt index = FT_Get_Char_Index(_faces[face], character);
    FT_Fixed advance = 0;
    FT_Get_Advance(_faces[face], index, FT_LOAD_NO_SCALE, &advance);
    // The unscaled advance is in font units: 600 in a face of 1000 units per em gives 0.6.
    return {face, uint16_t(index), float(advance) / _faces[face]->units_per_EM};
}

GlyphCoverage Fonts::Rasterise(Glyph glyph, float pixelsPerEm, float outlinePixels)
{
    constexpr FT_Fixed One = 0x10000;
    FT_Face face = _faces[glyph.Face];
    FT_Glyph shape = nullptr;
    // At 72 dpi a point is a pixel, so the size can be given in pixels.
    if (FT_Set_Char_Size(face, 0, ToSubpixels(pixelsPerEm), 72, 72) ||
        FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) || FT_Get_Glyph(face->glyph, &shape))
        return {};

    // Has to come before the widening, or the outline would end up thinner sideways than upwards
    // once the glyph is drawn.
    if (outlinePixels > 0)
        Thicken(_library, shape, outlinePixels);
    FT_Matrix widen{Oversampling * One, 0, 0, One};
    FT_Glyph_Transform(shape, &widen, nullptr);

    GlyphCoverage coverage;
    // Success replaces shape with the bitmap and failure leaves it alone, so the single
    // FT_Done_Glyph fits both.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        coverage = CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return coverage;
}

} // namespace grellan
