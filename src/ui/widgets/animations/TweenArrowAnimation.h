#pragma once

#include "host/tween/Tween.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"

namespace grellan {

// An arrow that shows, over and over, which way to drag a tool.
class TweenArrowAnimation : public Component {
    CLASS(TweenArrowAnimation, Component);

public:
    Ref<grellan::Image> Image;
    Ref<grellan::CanvasGroup> CanvasGroup;
    Ref<SceneObject> StartPosition, EndPosition;
    float Duration = 1;
    grellan::Ease Ease = grellan::Ease::InOutSine;
    float Delay = 0;
    FIELDS(Image, CanvasGroup, StartPosition, EndPosition, Duration, Ease, Delay);

    // The arrow goes on cycling while it is faded out.
    void Fade(float alpha, float seconds);

private:
    void OnStarted() override { StartOneCycle(); }
    void StartOneCycle();
    void OnMoveCompleted();
};

} // namespace grellan
