#include "ui/framework/UIRayCastHelper.h"

#include "host/core/Lists.h"
#include "host/widgets/Widgets.h"

namespace grellan {

bool UIRayCastHelper::IsTouchOverUI(const Touch& touch)
{
    return Widgets::IsOverUI(touch.position);
}

bool UIRayCastHelper::IsTouchOverUI(const Ref<SceneObject>& element)
{
    return element && Contains(Widgets::Raycast(Input::PointerPosition()), element);
}

} // namespace grellan
