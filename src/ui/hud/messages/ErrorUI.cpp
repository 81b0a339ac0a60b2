/*
 * Stays hidden until an error arrives, then shows its text until closed; a later message replaces
 * the one on screen.
 */
#include "ui/hud/messages/ErrorUI.h"

#include "framework/GameEvents.h"

namespace grellan {

void ErrorUI::OnCreated()
{
    Base::OnCreated();
    Hide();
    CloseButton->OnClick.Add(this, &Self::Hide);
}

void ErrorUI::RegisterEvents()
{
    GameEvents::ShowError.Add(this, &Self::ShowError);
}

void ErrorUI::ShowError(const std::string& message)
{
    Content->SetActive(true);
    Text->SetText(message);
}

} // namespace grellan
