/*
 * Fills the window list when the canvas is assembled, hidden windows included, unless the scene
 * data already gave one.
 */
#include "ui/framework/UICanvas.h"

namespace grellan {

void UICanvas::OnAssembled()
{
    if (Windows.empty())
        Windows = Object().GetComponentsInChildren<UIWindow>(Include::Inactive);
}

} // namespace grellan
