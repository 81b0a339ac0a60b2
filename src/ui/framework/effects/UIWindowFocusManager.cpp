/*
 * Closes the default window on FullScreenOpen and opens it on OpenDefaultWindow, through virtual
 * methods, so a sliding window slides.
 */
#include "ui/framework/effects/UIWindowFocusManager.h"

#include "framework/GameEvents.h"

namespace grellan {

void UIWindowFocusManager::OnStarted()
{
    GameEvents::FullScreenOpen.Add(DefaultWindow, &UIWindow::Close);
    GameEvents::OpenDefaultWindow.Add(DefaultWindow, &UIWindow::Open);
}

} // namespace grellan
