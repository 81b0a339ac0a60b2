#include "ui/widgets/buttons/UIColorButton.h"

namespace grellan {

void UIColorButton::ChangeColor(ButtonColor newColor)
{
    const auto show = [newColor](const Ref<SceneObject>& background, ButtonColor color) {
        if (background)
            background->SetActive(color == newColor);
    };
    show(BlueBackground, ButtonColor::Blue);
    show(GreenBackground, ButtonColor::Green);
    show(PurpleBackground, ButtonColor::Purple);
    show(OrangeBackground, ButtonColor::Orange);
    show(RedBackground, ButtonColor::Red);
    show(GreyBackground, ButtonColor::Grey);
}

} // namespace grellan
