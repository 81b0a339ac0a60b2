/*
 * Switches the content on and off with hooks and events in a fixed order: BeforeOpen, content on,
 * OnOpen; then BeforeClose, content off, OnClose. Neither instant method checks whether the window
 * is already in that state.
 */
#include "ui/framework/windows/UIWindow.h"

#include "host/widgets/Button.h"

namespace grellan {

void UIWindow::OpenInstant()
{
    // Opening an open window again would otherwise leave the handlers from ListenWhileOpen
    // subscribed twice.
    LeaveEvents();
    BeforeOpen();
    uiObject->SetActive(true);
    OnOpen();
}

void UIWindow::CloseInstant()
{
    BeginClose();
    uiObject->SetActive(false);
    OnClose();
}

void UIWindow::OnCreated()
{
    if (uiObject)
        uiObject->SetActive(DefaultState);
}

void UIWindow::BeginClose()
{
    LeaveEvents();
    BeforeClose();
}

void UIWindow::CloseOnClick(std::initializer_list<Ref<Button>> buttons)
{
    for (const auto& button : buttons) {
        if (button)
            button->OnClick.Add(this, &UIWindow::Close);
    }
}

} // namespace grellan
