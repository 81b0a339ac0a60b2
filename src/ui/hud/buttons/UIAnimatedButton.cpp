/*
 * Two buttons ask to step aside for popups; the first also bumps an object on click, provided that
 * it has a Button component and that object is set.
 */
#include "ui/hud/buttons/UIAnimatedButton.h"

#include "framework/tweens/SimpleAnimation.h"
#include "host/widgets/Button.h"
#include "ui/widgets/animations/ShowAnimation.h"

namespace grellan {

void UIAnimatedButton::RegisterEvents()
{
    StepAsideForPopups(*this);
    if (const auto button = GetComponent<Button>(); button && ScaleContentOnClick)
        button->OnClick.Add(this, [this] { SimpleAnimation::Bump(*ScaleContentOnClick); });
}

void UIPlayerLevelButton::RegisterEvents()
{
    StepAsideForPopups(*this);
}

} // namespace grellan
