/*
 * Runs the choice between using a tool and buying one. OpenFor stores the subject's position and
 * price, Refresh picks the container to show, and a drop or a purchase ends in the derived class's
 * Remove or Buy. While the window is open, LateTick keeps the drop target over the subject on
 * screen.
 */
#include "ui/windows/clearing/UIWindowClearingTool.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "host/render/Camera.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "ui/widgets/drag/ToolHint.h"
#include "ui/widgets/drag/UIDraggable.h"
#include "ui/widgets/prices/Checkout.h"
#include "ui/widgets/prices/ResourceIcon.h"

namespace grellan {

namespace {

// From a subject's foot to its middle
constexpr Vec3 AimOffset{0, 0.6f, 0};

} // namespace

void UIWindowClearingTool::OnStarted()
{
    Base::OnStarted();
    ButtonBuyMissing->OnClick.Add(this, &Self::BuyMissing);
    ToolHint::Bind(*Draggable, *Arrow);
    Draggable->DraggableReleasedOnTarget.Add(this, &Self::ToolUsed);
}

void UIWindowClearingTool::BeforeOpen()
{
    Base::BeforeOpen();
    ToolHint::Reset(*Draggable, *Arrow);
}

void UIWindowClearingTool::OpenFor(const SceneObject& subject, const Price& tools)
{
    _subjectPosition = subject.Position();
    _removePrice = tools;
    // Before Open, so that the window appears with the right container and price already in place.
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
    // The cost of a single tool, whatever amount the removal takes. How many tools this buys is up
    // to each derived Buy.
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
    // The subject lives in the world and the target on a canvas, so the position goes through
    // screen coordinates. It is worked out anew each tick because the camera can move.
    const Vec2 onScreen = target.GetCamera()->WorldToScreenPoint(_subjectPosition + AimOffset);
    target.Object().SetPosition(target.GetCanvas().ScreenToWorld(onScreen));
}

void UIWindowClearingTool::ToolUsed()
{
    Close();
    Draggable->InstantReturn();
    // Remove relies on the price being held, which Refresh established when it showed the tool's
    // container.
    Remove(_removePrice);
}

void UIWindowClearingTool::BuyMissing()
{
    // Only the test is made here; Buy takes the gems.
    if (!Checkout::CanPay(_buyMissingToolPrice, *ButtonBuyMissing))
        return;
    Buy(_removePrice, _buyMissingToolPrice);
    // Shows the tool once enough are held, or leaves the purchase on offer if more are needed.
    Refresh();
}

} // namespace grellan
