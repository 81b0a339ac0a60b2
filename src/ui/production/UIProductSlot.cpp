#include "ui/production/UIProductSlot.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "framework/scene/VisualElement.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/ResourcesManager.h"
#include "host/input/Input.h"
#include "host/scene/Scene.h"
#include "host/tween/Tween.h"
#include "ui/production/UIProductSlotInfo.h"
#include "ui/widgets/prices/PriceRows.h"
#include "ui/widgets/prices/ResourceIcon.h"
#include "ui/widgets/prices/UIPriceList.h"

namespace grellan {
namespace {

// In canvas units, so that a product comes out of its list alike at every window size.
constexpr float DragStartDistance = 100;
constexpr float PullOutDistance = 0.15f * 1080;

constexpr float FadedAlpha = 0.5f;
constexpr float SwellScale = 2.39f;
constexpr float SwellSeconds = 0.2f;
constexpr float FlyInSeconds = 0.5f;
constexpr float ReturnSeconds = 0.2f;
constexpr float SettleSeconds = 0.05f;

} // namespace

void UIProductSlot::SetData(const std::string& productId)
{
    _product = &App::Definitions().GetProductDefinition(productId);
    _resource = &App::Definitions().GetResourceDefinition(_product->ProductId);
    Icon->SetSprite(_resource->IconParsed());
    ShowAmounts();
    VisualElement::AttachMeHere(Object(), "ProductButton_" + productId);
}

void UIProductSlot::SetEmpty()
{
    _product = nullptr;
    _resource = nullptr;
    if (FilledWrapper)
        FilledWrapper->SetActive(false);
    if (EmptyWrapper)
        EmptyWrapper->SetActive(true);
}

void UIProductSlot::SetLocked(bool locked)
{
    LockedWrapper->SetActive(locked);
    Icon->SetAlpha(locked ? FadedAlpha : 1);
    if (locked)
        LockedText->SetText(App::PlayerUnlockBehaviour().GetProductUnlockLevel(_product->ProductId));
}

void UIProductSlot::RefreshCount()
{
    if (IsEmpty())
        return;
    ShowAmounts();
    if (_state != State::Idle)
        SlotInfo->PriceList->SetData(_product->InputPriceList);
}

void UIProductSlot::ShowAmounts()
{
    CountText->SetText(App::Resources().GetResourceAmount(_resource->Id));

    FillRow(InputIcons, _product->InputPriceList.Prices(), [](Image& icon, const Price& input) {
        icon.SetSprite(ResourceIcon(input.Resource));
        icon.Object().Child(0).SetActive(!App::Resources().HasPriceAmount(input));
    });
}

void UIProductSlot::ShowInfo()
{
    SlotInfo->SetData(*_product, *_resource);
    if (_product->BuildingId == Constants::Field)
        SlotInfo->PriceList->SetData(Price{_product->ProductId, 1});
    SlotInfo->OpenOver(Object());
}

void UIProductSlot::SpendInputs(const Ref<VostrelBehaviour>& from, std::string actionType) const
{
    GameEvents::ResourceUsed(MakeClaim({.PriceList = _product->InputPriceList,
                                        .From = from,
                                        .objDefId = _product->ProductId,
                                        .actionType = std::move(actionType)}));
}

void UIProductSlot::OnPointerDown(const PointerEvent& event)
{
    if (!EnableDrag || LockedWrapper->IsActiveSelf())
        return;
    _state = State::Arming;
    _acceptToPosition.reset();
    _mouseDownPosition = event.Position;
    ShowInfo();
}

void UIProductSlot::Tick()
{
    if (_state == State::Idle)
        return;
    if (_state == State::Arming && IsArmed())
        _state = State::Held;

    if (!Input::PointerHeld())
        Release();
    else if (_state == State::Dragging)
        Drag();
    else if (_state == State::Held && IsPulledOut())
        PickUp();
}

// Only vertical travel counts: a swipe along the list scrolls it.
bool UIProductSlot::IsArmed() const
{
    return std::abs(OnCanvas(Input::PointerPosition()).y - OnCanvas(_mouseDownPosition).y) > DragStartDistance;
}

bool UIProductSlot::IsPulledOut() const
{
    const Vec2 slot = LocalPositionToCanvasPosition(Vec3(0));
    return glm::distance(OnCanvas(Input::PointerPosition()), slot) > PullOutDistance;
}

void UIProductSlot::PickUp()
{
    _state = State::Dragging;
    if (ScrollRect)
        ScrollRect->CancelDrag();
    GameEvents::ProductPickedFromProductionList(this);
    if (!_dragContentHome)
        _dragContentHome = DragContent->Parent();
    DragContent->SetParent(&CanvasTransform());
}

void UIProductSlot::Drag()
{
    GameEvents::ProductDragging(this);
    SlotInfo->Close();
    if (Tween::IsTweening(DragContent))
        return;
    // It may have arrived home from the previous drag after this one began.
    if (DragContent->Parent() != &CanvasTransform())
        DragContent->SetParent(&CanvasTransform());
    DragContent->SetLocalPosition({OnCanvas(Input::PointerPosition()), 0});
}

void UIProductSlot::Release()
{
    const State state = std::exchange(_state, State::Idle);
    if (state == State::Dragging) {
        GameEvents::ProductDropped(this);
        if (_acceptToPosition)
            FlyIn(WorldPositionToCanvasPosition(*_acceptToPosition));
        ReturnDragContent();
    }
    if (state != State::Idle)
        SlotInfo->Close();
}

// Icons travel in the canvas's own space, which follows the camera and is clipped by no list.
void UIProductSlot::FlyIn(Vec3 destination)
{
    const auto copy = Instantiate(Ref(&Icon->Object()), &CanvasTransform());
    copy->SetLocalPosition(DragContent->LocalPosition());
    Tween::Sequence(copy)
        .Append(Tween::Scale(copy, SwellScale, SwellSeconds))
        .Append(Tween::LocalMove(copy, destination, FlyInSeconds).WithEase(Ease::OutCirc))
        .Join(Tween::Scale(copy, 0, FlyInSeconds).WithEase(Ease::InCirc))
        .OnComplete({copy, &SceneObject::Destroy});
}

void UIProductSlot::ReturnDragContent()
{
    if (DragContent && _dragContentHome) {
        Tween::KillAll(DragContent);
        const Vec3 home = DragContent->Parent()->InverseTransformPoint(_dragContentHome->Position());
        Tween::LocalMove(DragContent, home, ReturnSeconds)
            .WithEase(Ease::OutBack)
            .OnComplete({this, &Self::SettleDragContent});
    }
    GameEvents::ProductReturnedToProductionList(this);
}

void UIProductSlot::SettleDragContent()
{
    DragContent->SetParent(_dragContentHome);
    DragContent->SetSiblingIndex(0);
    DragContent->SetLocalScale(1);
    Tween::LocalMove(DragContent, Vec3(0), SettleSeconds);
}

void UIProductSlot::OnDestroyed()
{
    if (DragContent && !DragContent->IsWithin(Object()))
        DragContent->Destroy();
    Base::OnDestroyed();
}

} // namespace grellan
