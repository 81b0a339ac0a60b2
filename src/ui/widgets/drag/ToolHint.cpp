#include "ui/widgets/drag/ToolHint.h"

#include "host/tween/Tween.h"
#include "ui/widgets/animations/TweenArrowAnimation.h"
#include "ui/widgets/drag/UIDraggable.h"

namespace grellan {

namespace {

constexpr float CarriedScale = 0.5f;
constexpr float Seconds = 0.3f;

Callback<> Showing(bool isCarried, UIDraggable& tool, TweenArrowAnimation& arrow)
{
    const auto show = [isCarried, &tool, arrow = Ref(&arrow)] {
        Tween::Scale(tool.Object(), isCarried ? CarriedScale : 1, Seconds);
        arrow->Fade(isCarried ? 0 : 1, Seconds);
    };
    return {&tool, show};
}

} // namespace

void ToolHint::Bind(UIDraggable& tool, TweenArrowAnimation& arrow)
{
    tool.DraggableDragStarted.Add(Showing(true, tool, arrow));
    for (Event<>* letGo :
         {&tool.DraggableClicked, &tool.DraggableReleasedOnTarget, &tool.DraggableReleasedOutsideTarget})
        letGo->Add(Showing(false, tool, arrow));
}

void ToolHint::Reset(UIDraggable& tool, TweenArrowAnimation& arrow)
{
    tool.Object().SetLocalScale(1);
    arrow.Fade(1, 0);
}

} // namespace grellan
