/*
 * Looks the settings window up by its type when pressed, so it holds no reference to it.
 */
#pragma once

#include "ui/framework/buttons/ButtonAction.h"
#include "ui/windows/settings/UIWindowSettings.h"

namespace grellan {

// Opens the settings.
class ButtonSettings : public ButtonAction {
    CLASS(ButtonSettings, ButtonAction);

private:
    void Action() override { GetWindow<UIWindowSettings>()->Open(); }
};

} // namespace grellan
