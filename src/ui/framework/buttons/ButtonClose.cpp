/*
 * Closes the given window, or else the nearest one around the button, looked up on a click and
 * then kept.
 */
#include "ui/framework/buttons/ButtonClose.h"

namespace grellan {

void ButtonClose::Action()
{
    if (!Window)
        Window = GetUIParent<UIWindow>();
    if (Window)
        Window->Close();
}

} // namespace grellan
