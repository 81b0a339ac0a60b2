#pragma once

#include "host/widgets/Text.h"
#include "ui/windows/settings/CheatsPopup.h"

namespace grellan {

// The game's version, with a short way to the cheats and to starting over.
class SettingsPopup : public UIPopup {
    CLASS(SettingsPopup, UIPopup);

public:
    // Holds the two buttons.
    Ref<SceneObject> Debug;
    Ref<grellan::CheatsPopup> CheatsPopup;
    Ref<Text> DebugPID, DebugVersion;
    Ref<Button> ResetSave, CheatButton;
    FIELDS(Debug, CheatsPopup, DebugPID, DebugVersion, ResetSave, CheatButton);

    void Init() override;

private:
    void OnLoadingCompleted() override;
    void OnCheatButton();
};

} // namespace grellan
