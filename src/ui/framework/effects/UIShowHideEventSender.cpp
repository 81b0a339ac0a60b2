/*
 * Passes four stages of the window's slides on to the game-wide events under one name, and the
 * tutorial's requests back to the window.
 */
#include "ui/framework/effects/UIShowHideEventSender.h"

#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"

namespace grellan {

void UIShowHideEventSender::OnStarted()
{
    _window = GetComponent<UIWindowAnimated>();
    // An object "Panel" with the override "Shop" reports as "Shop", and a request for "Panel"
    // leaves it alone.
    _name = NameOverride.empty() ? Object().Name() : NameOverride;
    Relay(_window->OnShowStart, GameEvents::WindowShowStart);
    Relay(_window->OnShowAnimationFinish, GameEvents::WindowShowEnd);
    Relay(_window->OnHideStart, GameEvents::WindowHideStart);
    Relay(_window->OnHideAnimationFinish, GameEvents::WindowHideEnd);
    TutorialEvents::PopupOpenRequested.Add(this, &Self::OnOpenRequested);
    TutorialEvents::PopupCloseRequested.Add(this, &Self::OnCloseRequested);
}

void UIShowHideEventSender::Relay(Event<>& progress, const Event<const std::string&>& report)
{
    // The lambda holds the report by reference, so that event must live as long as the
    // subscription. The name is read when the event fires.
    progress.Add(this, [this, &report] { report(_name); });
}

void UIShowHideEventSender::OnOpenRequested(const std::string& name, const std::vector<std::string>&)
{
    if (name == NameOverride)
        _window->Open();
}

void UIShowHideEventSender::OnCloseRequested(const std::string& name)
{
    if (name == NameOverride)
        _window->Close();
}

} // namespace grellan
