#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Image.h"
#include "host/widgets/ScrollRect.h"
#include "host/widgets/Text.h"
#include "host/widgets/pointer/PointerHandlers.h"

namespace grellan {

class UIProductSlotInfo;
struct ProductDefinition;
struct ResourceDefinition;

// A recipe in a list: a press shows its card, and a pull takes its icon out. The drag is broadcast, and every drop
// target decides for itself whether it is meant.
class UIProductSlot : public VostrelUIBehaviour, public IPointerDownHandler {
    CLASS(UIProductSlot, VostrelUIBehaviour);

public:
    bool EnableDrag = true;
    Ref<Image> Icon;
    Ref<Text> CountText;
    Ref<SceneObject> DragContent;
    // The slots of a list share one, which stands outside the list's clipping.
    Ref<UIProductSlotInfo> SlotInfo;
    Ref<SceneObject> LockedWrapper;
    Ref<Text> LockedText;
    // Optional looks: what only a filled or only an empty slot shows,
    Ref<SceneObject> FilledWrapper, EmptyWrapper;
    // and small pictures of the inputs, each with a child that marks it as lacking.
    std::vector<Ref<Image>> InputIcons;
    FIELDS(EnableDrag, Icon, CountText, DragContent, SlotInfo, LockedWrapper, LockedText, FilledWrapper, EmptyWrapper,
           InputIcons);

    // The list that stops following the finger once the icon is out.
    Ref<grellan::ScrollRect> ScrollRect;

    // What it shows
    void SetData(const std::string& productId);
    void SetEmpty();
    void SetLocked(bool locked);
    void RefreshCount();
    bool IsEmpty() const { return !_product; }
    const grellan::ProductDefinition& ProductDefinition() const { return *_product; }
    const grellan::ResourceDefinition& ResourceDefinition() const { return *_resource; }

    // For a target that is handling ProductDropped
    void AcceptTo(Vec3 position) { _acceptToPosition = position; }
    void SpendInputs(const Ref<VostrelBehaviour>& from, std::string actionType) const;
    Ref<SceneObject> GiveUpDragContent() { return std::exchange(DragContent, {}); }

    void ReturnDragContent();

private:
    enum class State { Idle, Arming, Held, Dragging };

    void OnPointerDown(const PointerEvent& event) override;
    void Tick() override;
    void OnDeactivated() override { Release(); }
    void OnDestroyed() override;

    void ShowAmounts();
    void ShowInfo();
    Vec2 OnCanvas(Vec2 screen) const { return CanvasRectTransform().ScreenToLocal(screen); }
    bool IsArmed() const;
    bool IsPulledOut() const;
    void PickUp();
    void Drag();
    void Release();
    void FlyIn(Vec3 destination);
    void SettleDragContent();

    const grellan::ProductDefinition* _product = nullptr;
    const grellan::ResourceDefinition* _resource = nullptr;
    State _state = State::Idle;
    Vec2 _mouseDownPosition{0};
    std::optional<Vec3> _acceptToPosition;
    Ref<SceneObject> _dragContentHome;
};

} // namespace grellan
