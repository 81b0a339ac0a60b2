/*
 * Paints a sprite or a rounded box, after narrowing the painter to the filled part, and reports
 * which rectangles the paint covers. Paint and DrawnAreas start from the same area and share the
 * same early exit, so a change to one usually needs its match in the other. Bottom, lip and
 * outline colours that are not set are derived from the image's own colour, while set ones fade
 * with its alpha.
 */
#include "host/widgets/Image.h"

#include "host/widgets/paint/Painter.h"

namespace grellan {
namespace {

constexpr float LipShade = 0.24f;
constexpr float OutlineShade = 0.4f;

// The weaker channels fall faster, so that a pastel deepens instead of turning muddy.
Color Darker(Color color, float amount)
{
    // The floor of 0.01 keeps black from dividing by zero. With an amount of 0.4 the strongest
    // channel is multiplied by 0.6, and one half as strong by 0.5^0.8 * 0.6, about 0.34.
    const float strongest = std::max({color.r, color.g, color.b, 0.01f});
    const auto darken = [&](float channel) {
        return channel * std::pow(channel / strongest, 2 * amount) * (1 - amount);
    };
    return amount == 0 ? color : Color{darken(color.r), darken(color.g), darken(color.b), color.a};
}

} // namespace

void Image::Paint(Painter& painter)
{
    if (Alpha() <= 0 || _fillAmount <= 0)
        return;
    const Rect area = PaintedArea();
    if (_grey)
        painter.TurnGrey();
    if (_fillAmount < 1)
        KeepFilledPart(painter, area);
    if (_sprite)
        painter.DrawSprite(*_sprite, area, _slice, BottomColor(), GetColor());
    else
        PaintBox(painter, area);
}

std::vector<Rect> Image::DrawnAreas() const
{
    if (Alpha() <= 0 || _fillAmount <= 0)
        return {};
    Rect area = PaintedArea();
    if (_hollow) {
        // Half the shorter side is the limit, so that opposite strips meet but do not overlap: an
        // outline of 30 on a box 100 by 40 gives a rim of 20.
        const float rim = std::min({_outline, area.Width() / 2, area.Height() / 2});
        const Rect& a = area;
        return {{a.min, {a.max.x, a.min.y + rim}},
                {{a.min.x, a.max.y - rim}, a.max},
                {{a.min.x, a.min.y + rim}, {a.min.x + rim, a.max.y - rim}},
                {{a.max.x - rim, a.min.y + rim}, {a.max.x, a.max.y - rim}}};
    }
    if (_fill == FillMethod::Horizontal)
        area.max.x = Lerp(area.min.x, area.max.x, _fillAmount);
    else if (_fill == FillMethod::Vertical)
        area.max.y = Lerp(area.min.y, area.max.y, _fillAmount);
    return {area};
}

Rect Image::PaintedArea() const
{
    const Rect area = Frame().GetRect();
    // A sprite that keeps its aspect is centred at the largest scale that fits both ways: 100 by
    // 50 in a frame of 200 by 200 gets min(2, 4) = 2, so 200 by 100.
    if (!_sprite || !_keepAspect || _slice > 0)
        return area;
    const Vec2 room = area.Size() / _sprite->Size();
    const Vec2 half = _sprite->Size() * (std::min(room.x, room.y) / 2);
    return {area.Center() - half, area.Center() + half};
}

Color Image::BottomColor() const
{
    return _bottomColor ? Faded(*_bottomColor) : Darker(GetColor(), _shade);
}

void Image::KeepFilledPart(Painter& painter, const Rect& area) const
{
    if (_fill != FillMethod::Radial) {
        const Vec2 inwards = _fill == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1);
        painter.KeepOnly({Lerp(area.min, area.max, _fillAmount), inwards, inwards});
        return;
    }
    // Two lines enclose half a turn at most, so the sweep is cut in two.
    const auto clockwiseOf = [](float turns) { return Vec2(std::cos(turns * 2 * Pi), -std::sin(turns * 2 * Pi)); };
    // Each vector points to the side just clockwise of a hand turned that far from the top. With a
    // fill of 0.5, the first pair is (1, 0) and (0, 1), the upper right quarter, and the second
    // (0, -1) and (1, 0), the lower right.
    painter.KeepOnly({area.Center(), clockwiseOf(0), -clockwiseOf(_fillAmount / 2)});
    painter.KeepOnly({area.Center(), clockwiseOf(_fillAmount / 2), -clockwiseOf(_fillAmount)});
}

void Image::PaintBox(Painter& painter, const Rect& area) const
{
    const float radius = std::min({_radius, area.Width() / 2, area.Height() / 2});
    if (_hollow) {
        painter.DrawBox({area, radius, _outline}, BottomColor(), GetColor());
        return;
    }
    const bool opaque = Alpha() >= 1 && painter.IsOpaque();
    if (_shadow > 0) {
        const Color color = Faded(_shadowColor);
        // Only an opaque box can hide its shadow's middle, and only if the shift is small: the
        // default offset has length 8, so a radius of 10 is enough.
        const bool hidden = opaque && glm::length(_shadowOffset) <= std::max(radius, _shadow);
        painter.DrawBox({{area.min + _shadowOffset, area.max + _shadowOffset}, radius, 0, _shadow, hidden}, color,
                        color);
    }

    // The body ends under the outline, so that its colour does not fringe the outer edge.
    const float tuck = _outline / 2;
    Rect body{area.min + tuck, area.max - tuck};
    // The lip lies under the face, and would show through a translucent one as a band.
    if (_lip > 0 && opaque) {
        const Color color = _lipColor ? Faded(*_lipColor) : Darker(GetColor(), LipShade);
        const float height = std::min(body.Height(), 2 * radius + _outline + _lip);
        painter.DrawBox({{body.min, {body.max.x, body.min.y + height}}, radius - tuck}, color, color);
        body.min.y += _lip + tuck;
    }
    painter.DrawBox({body, radius - tuck}, BottomColor(), GetColor());

    // Drawn last and over the full area, to cover the body's edge, which stops halfway under it.
    if (_outline > 0) {
        const Color color = _outlineColor ? Faded(*_outlineColor) : Darker(GetColor(), OutlineShade);
        painter.DrawBox({area, radius, _outline}, color, color);
    }
}

} // namespace grellan
