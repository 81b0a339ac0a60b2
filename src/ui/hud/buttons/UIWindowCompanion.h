#pragma once

#include "ui/framework/effects/UIBaseEffect.h"
#include "ui/widgets/animations/HideAnimation.h"
#include "ui/widgets/animations/ShowAnimation.h"

namespace grellan {

// Comes and goes with a window that lies along another edge of the screen, by the animations on its own object.
class UIWindowCompanion : public UIBaseEffect {
    CLASS(UIWindowCompanion, UIBaseEffect);

private:
    void OnWindowOpen() override { GetComponent<ShowAnimation>()->Play(); }

    // The window may have opened only a moment ago.
    void OnWindowClose() override
    {
        GetComponent<ShowAnimation>()->Kill();
        GetComponent<HideAnimation>()->Play();
    }
};

} // namespace grellan
