#pragma once

#include "host/widgets/Widget.h"

namespace grellan {

// A widget that shows something in a colour.
class Graphic : public Widget {
    CLASS(Graphic, Widget);

public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // A target catches the pointer anywhere in its rectangle, even when it is clear.
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Where it puts paint, in its own space: what it would hide of anything below it. Trims such as a shadow do not
    // count.
    virtual std::vector<Rect> DrawnAreas() const { return {}; }

protected:
    bool Catches(Vec2 point) const override { return _raycastTarget && Frame().GetRect().Contains(point); }
    // An outline or a shadow fades with the graphic.
    Color Faded(Color trim) const { return trim.WithAlpha(trim.a * _color.a); }

private:
    Color _color;
    bool _raycastTarget = true;
    FIELDS(_color, _raycastTarget);
};

} // namespace grellan
