#include "ui/windows/clearing/UIWindowClearingTool.h"

#include "framework/App.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "host/render/Camera.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Text.h"
#include "ui/widgets/animations/TweenArrowAnimation.h"
#include "ui/widgets/drag/UIDraggable.h"
#include "ui/widgets/prices/ResourceIcon.h"

namespace grellan {

namespace {

constexpr float CarriedScale = 0.5f;
constexpr float PickUpSeconds = 0.3f;
// From a subject's foot to its middle
constexpr Vec3 AimOffset{0, 0.6f, 0};

} // namespace

void UIWindowClearingTool::OnStarted()
{
    Base::OnStarted();
    ButtonBuyMissing->OnClick.Add(this, &Self::BuyMissing);
    Draggable->DraggableDragStarted.Add(this, &Self::ToolPickedUp);
    Draggable->DraggableClicked.Add(this, &Self::ToolPutBack);
    Draggable->DraggableReleasedOutsideTarget.Add(this, &Self::ToolPutBack);
    Draggable->DraggableReleasedOnTarget.Add(this, &Self::ToolUsed);
}

void UIWindowClearingTool::BeforeOpen()
{
    Base::BeforeOpen();
    Draggable->Object().SetLocalScale(1);
    Arrow->Fade(1, 0);
}

void UIWindowClearingTool::OpenFor(const SceneObject& subject, const Price& tools)
{
    _subjectPosition = subject.Position();
    _removePrice = tools;
    Refresh();
    Open();
}

void UIWindowClearingTool::Refresh()
{
    const bool held = App::Resources().HasPriceAmount(_removePrice);
    NormalContainer->SetActive(held);
    MissingContainer->SetActive(!held);
    if (held)
        return ShowCost(_removePrice);

    const ResourceDefinition& tool = App::Definitions().GetResourceDefinition(_removePrice.Resource);
    _buyMissingToolPrice = {Constants::Gem, tool.GemCost};
    MissingItemCostIcon->SetSprite(tool.IconParsed());
    MissingImageCostIcon->SetSprite(ResourceIcon(Constants::Gem));
    MissingCostAmount->SetText("{}", _buyMissingToolPrice.Amount);
}

// After the tweens, which glide the camera and slide the window. On the way out, the target leaves with the window.
void UIWindowClearingTool::LateTick()
{
    if (IsClosed() || IsHiding())
        return;
    UIDragTarget& target = *Draggable->Target;
    const Vec2 onScreen = target.GetCamera()->WorldToScreenPoint(_subjectPosition + AimOffset);
    target.Object().SetPosition(target.GetCanvas().ScreenToWorld(onScreen));
}

void UIWindowClearingTool::ToolPickedUp()
{
    Tween::Scale(Draggable->Object(), CarriedScale, PickUpSeconds);
    Arrow->Fade(0, PickUpSeconds);
}

void UIWindowClearingTool::ToolPutBack()
{
    Tween::Scale(Draggable->Object(), 1, PickUpSeconds);
    Arrow->Fade(1, PickUpSeconds);
}

void UIWindowClearingTool::ToolUsed()
{
    Close();
    Draggable->InstantReturn();
    Remove(_removePrice);
}

void UIWindowClearingTool::BuyMissing()
{
    if (!App::Resources().HasPriceAmount(_buyMissingToolPrice))
        return SimpleAnimation::Invalid(*ButtonBuyMissing);
    Buy(_removePrice, _buyMissingToolPrice);
    Refresh();
}

} // namespace grellan
