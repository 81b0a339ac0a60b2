#pragma once

#include "host/widgets/Text.h"

namespace grellan {

class CityCharacter;

// Swaps a character's order for a new one, after a second tap and a video. All these buttons share one cooldown.
class UIJobListResetButton : public Component {
    CLASS(UIJobListResetButton, Component);

public:
    Ref<Text> ResetText, TimerText;
    Ref<SceneObject> TimerWrapper, NormalButton, ConfirmButton;
    FIELDS(ResetText, TimerText, TimerWrapper, NormalButton, ConfirmButton);

    void SetCharacter(const Ref<CityCharacter>& character);
    void Refresh();
    // One button at most shows its confirming face.
    void SwitchConfirm(bool showConfirmVersion);

    void OnClick();
    void OnConfirmClick();
    ACTIONS(OnClick, OnConfirmClick);

private:
    struct Confirming {
        Ref<UIJobListResetButton> CurrentlyInConfirm;
    };

    void Tick() override;
    void LateTick() override;
    static void OnAdComplete(const Ref<CityCharacter>& character);
    void OnAdFail(const std::string& problem);

    Ref<CityCharacter> _character;
    float _time = 0;
};

} // namespace grellan
