/*
 * Plays the show or hide animation on the button's own object; where there is none, the call does
 * nothing.
 */
#include "ui/hud/mainview/UIMainButton.h"

#include "ui/widgets/animations/HideAnimation.h"
#include "ui/widgets/animations/ShowAnimation.h"

namespace grellan {

void UIMainButton::Show()
{
    if (const auto animation = GetComponent<ShowAnimation>())
        animation->Play();
}

void UIMainButton::Hide()
{
    if (const auto animation = GetComponent<HideAnimation>())
        animation->Play();
}

} // namespace grellan
