/*
 * Declares one window that carries the widgets for three jobs: the buckets at their stand, the one
 * dragged at a pool, and refills by ad or for gems. Beside the widgets it holds a building, a
 * refresh task and a few flags as private state; it has no list of the buckets.
 */
#pragma once

#include "framework/random/MinMax.h"
#include "ui/framework/windows/UIWindowAnimatedWithClose.h"

namespace grellan {

// Only named here, because the header uses these types through Ref, shared_ptr or references. A
// source file that reaches into them has to include their headers itself.
class BuildingBehaviour;
class Slider;
class Text;
class TweenArrowAnimation;
class UIBuildingStars;
class UIWindowBucketUpgrade;
struct TimeTask;

// Shows all the buckets at their stand, or one to pick up at a pool; and sells a refill when none is left.
class UIWindowBucket : public UIWindowAnimatedWithClose {
    CLASS(UIWindowBucket, UIWindowAnimatedWithClose);

public:
    static constexpr std::string_view UIID = "Bucket";

    // At the stand
    Ref<SceneObject> MainBuilding;
    Ref<Button> ButtonUpgrade;
    Ref<UIWindowBucketUpgrade> WindowBucketUpgrade;
    Ref<UIBuildingStars> Stars;
    Ref<SceneObject> ItemTemplate, Container;

    // At a pool
    Ref<SceneObject> DragContainer;
    Ref<Text> DraggableCount;
    Ref<SceneObject> DragReady, DragNotReady;
    Ref<Text> DragNotReadyTimeText;
    Ref<TweenArrowAnimation> Arrow;
    Ref<Slider> FillBar;
    Ref<SceneObject> FillBarPosition, FillBarHiddenPosition;

    // Refills
    Ref<Button> AdRefreshButton;
    Ref<SceneObject> GemRefill;
    Ref<grellan::RectTransform> GemRefillTransform;
    Ref<Button> ButtonGemRefill;
    // The panel's x when it is shown, and when it is tucked away.
    MinMaxFloat GemRefillPositions;
    Ref<Text> GemRefillText;

    // Takes in every public data member above except the constant UIID. The private state at the
    // end of the class is left out, so a new widget needs an entry here to be treated like the
    // rest.
    FIELDS(MainBuilding, ButtonUpgrade, WindowBucketUpgrade, Stars, ItemTemplate, Container, DragContainer,
           DraggableCount, DragReady, DragNotReady, DragNotReadyTimeText, Arrow, FillBar, FillBarPosition,
           FillBarHiddenPosition, AdRefreshButton, GemRefill, GemRefillTransform, ButtonGemRefill, GemRefillPositions,
           GemRefillText);

    void UpdateVisual();
    void BucketMouseDown();
    ACTIONS(BucketMouseDown);

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override;
    void Tick() override;

    void BuildingSelected(const Ref<BuildingBehaviour>& building);
    void ProxyBuildingSelected(const Ref<BuildingBehaviour>& building);
    void BucketsUpgraded();
    // The task comes by value, so the method has its own share in it for at least as long as it
    // runs.
    void FollowRefill(std::shared_ptr<TimeTask> task);

    void ListBuckets();
    void UpdateDragPanel();
    void SlideGemRefill(bool wanted);
    void SetDragging(bool dragging);

    void RefillForGems();
    void PlayAd();
    void AdFinished();

    // Null until a task is set; while it is held here the task stays alive, even if every other
    // holder lets go.
    std::shared_ptr<TimeTask> _refreshTask;
    Ref<BuildingBehaviour> _building;
    // All four flags start false: not shown, not dragging, not at the main building, and no gem
    // refill wanted.
    bool _isShown = false;
    bool _isDragging = false;
    bool _isMainBuildingSelected = false;
    bool _isGemRefillWanted = false;
};

} // namespace grellan
