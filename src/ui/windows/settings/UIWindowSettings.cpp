/*
 * Runs the settings window: switches are flipped in the save and redrawn from it, and web pages
 * open through one shared method. The version and the player's id are read afresh at every
 * opening.
 */
#include "ui/windows/settings/UIWindowSettings.h"

#include "backend/BackendExtension.h"
#include "backend/wire/Login.h"
#include "framework/App.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/economy/PlayerController.h"
#include "game/save/SaveData.h"
#include "host/platform/Configuration.h"
#include "host/platform/Device.h"
#include "ui/windows/settings/ResetProgress.h"

namespace grellan {

namespace {

// Returns a reference, so the switches write straight into the current save data.
SettingsSave& Settings()
{
    return App::CurrentSaveData().SettingsSave;
}

} // namespace

void UIWindowSettings::OnMusicChangeClick()
{
    Settings().MusicOn = !Settings().MusicOn;
    ShowSwitches();
}

void UIWindowSettings::OnSoundChangeClick()
{
    Settings().SoundOn = !Settings().SoundOn;
    ShowSwitches();
}

void UIWindowSettings::OnStarted()
{
    CloseOnClick({ButtonCloseFullScreen, ButtonClose});
    ResetSave->OnClick.Add(this, &Self::OnResetSave);
    CheatButton->OnClick.Add(this, &Self::OnCheatButton);
    ButtonToS->OnClick.Add(this, &Self::OnToS);
    ButtonPrivacy->OnClick.Add(this, &Self::OnPrivacy);
    ButtonFeedback->OnClick.Add(this, &Self::OnFeedback);
}

void UIWindowSettings::BeforeOpen()
{
    DebugVersion->SetText(Device::ApplicationVersion());
    DebugPID->SetText(App::BackendExtension().Session().PlayerId);
    // Clears the notice left by a page that failed to open last time.
    PageMissing->SetActive(false);
    ShowSwitches();
}

// The save is the only source for both check marks, so call this after each change to it.
void UIWindowSettings::ShowSwitches()
{
    MusicOnCheck->Object().SetActive(Settings().MusicOn);
    SoundOnCheck->Object().SetActive(Settings().SoundOn);
}

void UIWindowSettings::OnResetSave()
{
    ResetProgressAndQuit();
}

// Besides the popup, this shows the performance overlay and marks the player as a tester; closing
// the popup undoes neither here.
void UIWindowSettings::OnCheatButton()
{
    CheatsPopup->Show();
    PerformanceOverlay->SetActive(true);
    App::Player().SetTester(true);
}

void UIWindowSettings::OpenPage(std::string_view hostSetting, std::string_view path)
{
    const std::string address = Configuration::Address(hostSetting, path);
    // An empty address is never passed to the device. It counts as not opened, just like a refusal
    // by the device.
    const bool opened = !address.empty() && Device::OpenUrl(address);
    PageMissing->SetActive(!opened);
    if (!opened)
        SimpleAnimation::Bump(*PageMissing);
}

} // namespace grellan
