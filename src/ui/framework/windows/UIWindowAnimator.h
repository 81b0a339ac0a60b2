#pragma once

#include "ui/framework/windows/UIWindow.h"

namespace grellan {

class Animator;

// A window whose coming and going is played by the animator of its content.
class UIWindowAnimator : public UIWindow {
    CLASS(UIWindowAnimator, UIWindow);

public:
    std::string StateOpen = "Open";
    std::string StateClose = "Close";
    float AnimationLenght = 0.4f;
    FIELDS(StateOpen, StateClose, AnimationLenght);

    void Open() override;
    void Close() override;

protected:
    void OnCreated() override;

private:
    Ref<Animator> _animator;
};

} // namespace grellan
