/*
 * Builds widget tweens from a getter and a setter: Property makes the widget itself the target,
 * while Custom lets another object be it.
 */
#include "host/tween/Tween.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace grellan {

Tween Tween::Fade(const Subject<Graphic>& graphic, float alpha, float seconds)
{
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tween::Fade(const Subject<CanvasGroup>& group, float alpha, float seconds)
{
    // SetAlpha clamps to the range 0 to 1, so an ease that overshoots to 1.1 shows as 1.
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tween::Tint(const Subject<Graphic>& graphic, Color to, float seconds)
{
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tween::AnchoredMove(const Subject<RectTransform>& rectangle, Vec2 to, float seconds)
{
    // With the object as target, KillAll on the object ends this tween too. The accessors hold the
    // rectangle by a Ref of their own, as it is not the target.
    return Custom<Vec2>(
        rectangle->Object(), [rectangle] { return rectangle->AnchoredPosition(); },
        [rectangle](Vec2 position) { rectangle->SetAnchoredPosition(position); }, to, seconds);
}

Tween Tween::Resize(const Subject<RectTransform>& rectangle, Vec2 sizeDelta, float seconds)
{
    return Custom<Vec2>(
        rectangle->Object(), [rectangle] { return rectangle->SizeDelta(); },
        [rectangle](Vec2 size) { rectangle->SetSizeDelta(size); }, sizeDelta, seconds);
}

} // namespace grellan
