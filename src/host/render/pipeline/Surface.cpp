/*
 * Folds an item's tint and its material into one scale and offset, so that recolouring a pixel is
 * a multiplication and an addition, followed by a fade to grey. The constructor also picks the
 * pass.
 */
#include "host/render/pipeline/Surface.h"

#include "host/render/Material.h"

namespace grellan {
namespace {

const Vec3 Luminance{0.3f, 0.59f, 0.11f};

// What has lost its colours is pearl grey: true black would make a figure look like a cast-iron statue.
constexpr Vec3 DarkestGrey{30, 20, 70};

const Material& MaterialOf(const DrawItem& item, std::size_t slot)
{
    // A Tint of 0 leaves the paint as it is, apart from the item's own tint.
    static const Material OwnPaint{.Tint = 0};
    return slot < item.Materials.size() && item.Materials[slot] ? *item.Materials[slot] : OwnPaint;
}

} // namespace

Surface::Surface(const DrawItem& item, const Mesh::Piece& piece)
{
    const Material& material = MaterialOf(item, piece.Slot);
    const Vec3 tint(item.Tint.r, item.Tint.g, item.Tint.b);
    Scale = Vec4(tint * (1 - material.Tint), item.Tint.a * material.Color.a);
    // Paint is in bytes and colours run from 0 to 1, hence the 255. With a white item tint, a
    // material Tint of 0.5 and a colour of 0.4, paint of 200 becomes 100 + 51 = 151.
    Offset = Vec4(tint * Vec3(material.Color.r, material.Color.g, material.Color.b) * (material.Tint * 255), 0);
    Grayscale = std::max(item.Grayscale, material.Grayscale);
    Gloss = material.Gloss.value_or(piece.Gloss);
    Unlit = material.Unlit || piece.Unlit;

    // The order of the tests matters: a transparent piece stays so even if its item is outlined or
    // its material writes no depth.
    if (piece.Transparent || Scale.a < 1)
        Pass = Pass::Transparent;
    else if (!material.DepthWrite)
        Pass = Pass::Backdrop;
    else if (item.Outline)
        Pass = Pass::Outlined;
}

Pixel Surface::Recolor(Pixel paint) const
{
    const Vec4 color = Vec4(paint.R, paint.G, paint.B, paint.A) * Scale + Offset;
    const Vec4 grey(glm::mix(DarkestGrey, Vec3(255), glm::dot(Vec3(color), Luminance) / 255), color.a);
    // The cast cuts off fractions, so the added half rounds; clamping first keeps the bytes from
    // wrapping.
    const glm::u8vec4 bytes(glm::clamp(glm::mix(color, grey, Grayscale), 0.0f, 255.0f) + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

} // namespace grellan
