/*
 * Asks the canvas groups from its own object up to the root whether the control may be operated,
 * and widens its rectangle by the reach when testing a press.
 */
#include "host/widgets/Control.h"

#include "host/widgets/CanvasGroup.h"

namespace grellan {

bool Control::IsInteractable() const
{
    for (Ref<SceneObject> object = &Object(); object; object = object->Parent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return _interactable;
}

bool Control::Catches(Vec2 point) const
{
    const Rect area = Frame().GetRect();
    return Rect{area.min - _reach, area.max + _reach}.Contains(point);
}

} // namespace grellan
