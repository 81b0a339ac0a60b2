/*
 * Ties both handlers to the window's events; a subclass with its own OnCreated must call this one
 * too.
 */
#include "ui/framework/effects/UIBaseEffect.h"

namespace grellan {

void UIBaseEffect::OnCreated()
{
    Window->OnOpen.Add(this, &UIBaseEffect::OnWindowOpen);
    Window->OnClose.Add(this, &UIBaseEffect::OnWindowClose);
}

} // namespace grellan
