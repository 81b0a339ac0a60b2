/*
 * Finds the transform, the canvas and its windows in a source file of its own, since the header
 * knows those classes by name alone.
 */
#include "ui/framework/UIBase.h"

#include "host/widgets/RectTransform.h"
#include "ui/framework/UICanvas.h"

namespace grellan {

RectTransform& UIBase::RectTransform() const
{
    return grellan::RectTransform::Of(Object());
}

Ref<UICanvas> UIBase::GetCanvas() const
{
    return GetUIParent<UICanvas>();
}

// Needs a canvas on this object or above it.
const std::vector<Ref<UIWindow>>& UIBase::ScreenWindows() const
{
    return GetCanvas()->Windows;
}

} // namespace grellan
