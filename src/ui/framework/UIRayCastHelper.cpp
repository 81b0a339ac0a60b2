/*
 * Answers whether a touch or the pointer is over the interface by asking the widget code.
 */
#include "ui/framework/UIRayCastHelper.h"

#include "host/widgets/CanvasWalk.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Widgets.h"

namespace grellan {

bool UIRayCastHelper::IsTouchOverUI(const Touch& touch)
{
    return Widgets::IsOverUI(touch.position);
}

bool UIRayCastHelper::IsTouchOverUI(const Ref<SceneObject>& element)
{
    // Layouts are settled before the test, so that it goes by where the element stands now. An
    // unset element gives false.
    RectTransform::SettleLayouts();
    return element && CanvasWalk::Catches(*element, Input::PointerPosition());
}

} // namespace grellan
