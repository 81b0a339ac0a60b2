/*
 * Announces this window when it opens, makes it give way to others, and brings back the default
 * window after other closes. The flag _closingItself carries the difference from GiveWay to
 * OnWindowClose.
 */
#include "ui/framework/effects/UIWindowFullscreenFocus.h"

#include "framework/GameEvents.h"

namespace grellan {

void UIWindowFullscreenFocus::OnStarted()
{
    _manager = GetComponentInParent<UIWindowFocusManager>();
    _window = GetComponent<UIWindow>();
    GameEvents::OpenDefaultWindow.Add(this, &Self::GiveWay);
    GameEvents::FullScreenOpen.Add(this, &Self::OnFullScreenOpen);
    _window->OnOpen.Add(this, [this] { GameEvents::FullScreenOpen(_window); });
    _window->OnClose.Add(this, &Self::OnWindowClose);
}

void UIWindowFullscreenFocus::OnFullScreenOpen(const Ref<UIWindow>& window)
{
    // The window hears its own announcement too. That clears a flag left by a GiveWay that found
    // it already closed; otherwise the player's next close would not bring back the default
    // window.
    if (window == _window)
        _closingItself = false;
    else
        GiveWay();
}

void UIWindowFullscreenFocus::OnWindowClose()
{
    if (!std::exchange(_closingItself, false))
        _manager->DefaultWindow->Open();
}

void UIWindowFullscreenFocus::GiveWay()
{
    // Set before the call, since OnClose can be raised inside Close.
    _closingItself = true;
    _window->Close();
}

} // namespace grellan
