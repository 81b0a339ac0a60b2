/*
 * Wires its two buttons in Init, writes the version once loading is done, and hides itself before
 * the cheats come up.
 */
#include "ui/windows/settings/SettingsPopup.h"

#include "host/platform/Device.h"
#include "ui/windows/settings/ResetProgress.h"

namespace grellan {

void SettingsPopup::Init()
{
    Base::Init();
    ResetSave->OnClick.Add(this, ResetProgressAndQuit);
    CheatButton->OnClick.Add(this, &Self::OnCheatButton);
}

void SettingsPopup::OnLoadingCompleted()
{
    DebugVersion->SetText(Device::ApplicationVersion());
}

void SettingsPopup::OnCheatButton()
{
    Hide();
    CheatsPopup->Show();
}

} // namespace grellan
