#pragma once

#include "ui/widgets/animations/ArrivalAnimation.h"

namespace grellan {

// Brings its element back from wherever a HideAnimation has got to.
class ShowAnimation : public ArrivalAnimation {
    CLASS(ShowAnimation, ArrivalAnimation);

public:
    void Play();
};

// Has the component's object play its HideAnimation and ShowAnimation, if it has them, around full-screen popups.
void StepAsideForPopups(Component& component);

} // namespace grellan
