#pragma once

#include "host/scene/Component.h"

namespace grellan {

enum class ButtonColor { Blue, Green, Purple, Orange, Red, Grey };

// A button with a background for each colour that it may take.
class UIColorButton : public Component {
    CLASS(UIColorButton, Component);

public:
    Ref<SceneObject> BlueBackground, GreenBackground, PurpleBackground, OrangeBackground, RedBackground, GreyBackground;
    FIELDS(BlueBackground, GreenBackground, PurpleBackground, OrangeBackground, RedBackground, GreyBackground);

    void ChangeColor(ButtonColor newColor);
};

} // namespace grellan
