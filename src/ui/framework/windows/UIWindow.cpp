#include "ui/framework/windows/UIWindow.h"

namespace grellan {

void UIWindow::OpenInstant()
{
    BeforeOpen();
    uiObject->SetActive(true);
    OnOpen();
}

void UIWindow::CloseInstant()
{
    BeforeClose();
    uiObject->SetActive(false);
    OnClose();
}

void UIWindow::OnCreated()
{
    if (uiObject)
        uiObject->SetActive(DefaultState);
}

} // namespace grellan
