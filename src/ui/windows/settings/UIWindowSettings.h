/*
 * Declares the settings window, whose buttons are wired in two ways: most in OnStarted, the music
 * and sound switches through ACTIONS. Three of the buttons lead to OpenPage, which differs only in
 * its arguments.
 */
#pragma once

#include "host/widgets/Text.h"
#include "ui/framework/windows/UIWindowAnimated.h"
#include "ui/windows/settings/CheatsPopup.h"

namespace grellan {

// Music and sound, the pages outside the game, the cheats, and starting over.
class UIWindowSettings : public UIWindowAnimated {
    CLASS(UIWindowSettings, UIWindowAnimated);

public:
    Ref<Button> ButtonCloseFullScreen, ButtonClose;
    Ref<Image> MusicOnCheck, SoundOnCheck;
    Ref<Text> DebugVersion, DebugPID;
    Ref<Button> ResetSave, CheatButton;
    // The member shares its type's name, hence the namespace in front.
    Ref<grellan::CheatsPopup> CheatsPopup;
    // Stays hidden or shown as it is until the cheat button turns it on.
    Ref<SceneObject> PerformanceOverlay;
    Ref<Button> ButtonToS, ButtonPrivacy, ButtonFeedback;
    // Shown for a page whose host is not set.
    Ref<SceneObject> PageMissing;
    FIELDS(ButtonCloseFullScreen, ButtonClose, MusicOnCheck, SoundOnCheck, DebugVersion, DebugPID, ResetSave,
           CheatButton, CheatsPopup, PerformanceOverlay, ButtonToS, ButtonPrivacy, ButtonFeedback, PageMissing);

    void OnMusicChangeClick();
    void OnSoundChangeClick();
    // OnStarted does not bind these two, so they have to stay listed here by name.
    ACTIONS(OnMusicChangeClick, OnSoundChangeClick);

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void ShowSwitches();

    void OnResetSave();
    void OnCheatButton();
    void OnToS() { OpenPage("PortalHost", "/en/eula"); }
    void OnPrivacy() { OpenPage("PortalHost", "/en/privacy"); }
    void OnFeedback() { OpenPage("SurveyHost", "/s3/90369158/Grellan-Feedback"); }
    // Takes the name of the setting that holds the host, not the host itself, and the path to add
    // to it.
    void OpenPage(std::string_view hostSetting, std::string_view path);
};

} // namespace grellan
