#pragma once

#include "host/widgets/Graphic.h"
#include "host/widgets/Sprite.h"

namespace grellan {

enum class FillMethod { Horizontal, Vertical, Radial };

// A sprite tinted by its colour or, without one, a smooth rounded box.
class Image : public Graphic {
    CLASS(Image, Graphic);

public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    void SetGrey(bool grey) { _grey = grey; }

    // How much of it shows: from the left, from the bottom, or clockwise from the top.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    // A hollow box paints its rim alone, and a partly filled image the filled part's bounds.
    std::vector<Rect> DrawnAreas() const override;

private:
    void Paint(Painter& painter) override;
    void KeepFilledPart(Painter& painter, const Rect& area) const;
    void PaintBox(Painter& painter, const Rect& area) const;
    Rect PaintedArea() const;
    Color BottomColor() const;

    std::shared_ptr<Sprite> _sprite;
    bool _keepAspect = true;
    float _slice = 0;
    bool _grey = false;
    FillMethod _fill = FillMethod::Horizontal;
    float _fillAmount = 1;
    std::optional<Color> _bottomColor;
    float _shade = 0; // how much darker the bottom is, for a gradient that follows the colour

    // Boxes only
    float _radius = 0;
    bool _hollow = false; // the outline alone, in the image's colour
    float _outline = 0;
    std::optional<Color> _outlineColor;
    float _lip = 0; // a darker edge along the bottom, which makes the box look thick
    std::optional<Color> _lipColor;
    float _shadow = 0;
    Vec2 _shadowOffset{0, -8};
    Color _shadowColor{0.2f, 0.1f, 0.05f, 0.3f};

    FIELDS(_sprite, _keepAspect, _slice, _grey, _fill, _fillAmount, _bottomColor, _shade, _radius, _hollow, _outline,
           _outlineColor, _lip, _lipColor, _shadow, _shadowOffset, _shadowColor);
};

} // namespace grellan
