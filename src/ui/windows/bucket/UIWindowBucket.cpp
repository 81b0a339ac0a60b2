/*
 * Runs the bucket window: the list of buckets, the handle for dragging one, and the refills by
 * waiting, gems or ad. Its listeners are added once and stay while it is closed, because selecting
 * the building is what opens it. Nearly every change ends in UpdateVisual, which reads the state
 * afresh from the BucketManager and does nothing while the window is closed or a drag is on. A
 * drag starts in BucketMouseDown and ends in Tick.
 */
#include "ui/windows/bucket/UIWindowBucket.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/prices/EventResourceClaimed.h"
#include "framework/scene/TransformExtensions.h"
#include "framework/text/DurationFormat.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/StorageRoom.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/gathering/BucketManager.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"
#include "host/input/Input.h"
#include "host/scene/Scene.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"
#include "services/AdsExtension.h"
#include "ui/widgets/animations/TweenArrowAnimation.h"
#include "ui/widgets/prices/Checkout.h"
#include "ui/windows/bucket/UIItemBucket.h"
#include "ui/windows/bucket/UIWindowBucketUpgrade.h"
#include "ui/windows/factory/UIBuildingStars.h"
#include "world/gathering/Bucket.h"

namespace grellan {

namespace {

constexpr float ArrowFadeSeconds = 0.3f;
constexpr float FillBarSlideSeconds = 0.2f;
constexpr float GemRefillSlideSeconds = 0.3f;

BucketManager& Buckets()
{
    return App::BucketManager();
}

int GemsPerRefill()
{
    return App::Definitions().GetVariableDefinition(Constants::BucketRefreshGemCost).IntValue;
}

// An ad must be loaded and the cooldown since the last one over. With a cooldown of 300 seconds,
// an ad finished at 12:00:00 allows the next just after 12:05:00.
bool IsAdAvailable()
{
    const float cooldown = App::Definitions().GetVariableDefinition(Constants::BucketAdRefresh).FloatValue;
    const DateTime lastAd(App::CurrentSaveData().BucketRefreshAdCooldownStart);
    return App::Ads().IsRewardedReady() && Clock::UtcNow() > lastAd.AddSeconds(cooldown);
}

void AdFailed(const std::string& error)
{
    Log::Warning("SpeedUpBucket rewarded video failed: " + error);
}

} // namespace

void UIWindowBucket::OnStarted()
{
    Base::OnStarted();
    Stars->SetMaxStars(Buckets().MaxUpgradableBuckets);
    ButtonUpgrade->OnClick.Add(WindowBucketUpgrade, &UIWindow::Open);
    AdRefreshButton->OnClick.Add(this, &Self::PlayAd);
    ButtonGemRefill->OnClick.Add(this, &Self::RefillForGems);
    GameEvents::BuildingSelected.Add(this, &Self::BuildingSelected);
    GameEvents::ProxyBuildingSelected.Add(this, &Self::ProxyBuildingSelected);
    GameEvents::BucketUsed.Add(this, &Self::UpdateVisual);
    Events::OneSecondTick.Add(this, &Self::UpdateVisual);
}

void UIWindowBucket::BeforeOpen()
{
    // Set before the UpdateVisual below, which would otherwise return at once.
    _isShown = true;
    Stars->SetCurrentStars(Buckets().TotalBuckets());
    FillBar->Object().SetLocalPosition(FillBarHiddenPosition->LocalPosition());
    // Needed only while open, as the stars are set from the current total at each opening.
    ListenWhileOpen(GameEvents::BucketsUpgrade, {this, &Self::BucketsUpgraded});
    Arrow->Fade(1, 0);
    GemRefillText->SetText("{}", GemsPerRefill());
    UpdateVisual();
}

void UIWindowBucket::BeforeClose()
{
    _isShown = false;
    // Drops the listener on the task, so a closed window no longer follows the refill.
    FollowRefill(nullptr);
    if (_building)
        GameEvents::BuildingDeselected(_building->BuildingData);
}

void UIWindowBucket::BuildingSelected(const Ref<BuildingBehaviour>& building)
{
    const BuildingDefinition& definition = building->Definition();
    // Selecting a building that belongs to another window, or one under construction, closes this
    // one.
    if (definition.Ui != UIID || building->BuildingData->IsConstructing())
        return Close();
    // Comes after the test above, so the locked event is raised only for this window's own
    // building.
    if (!App::PlayerUnlockBehaviour().IsFeatureUnlocked(definition.Id))
        return GameEvents::LockedFeatureClicked(definition.Id, building->Object().Position());
    _building = building;
    _isMainBuildingSelected = true;
    if (_isShown)
        UpdateVisual();
    else
        Open();
}

void UIWindowBucket::ProxyBuildingSelected(const Ref<BuildingBehaviour>& building)
{
    // Only the proxy of the building selected last counts; it swaps the main panel for the drag
    // panel.
    if (building != _building)
        return;
    _isMainBuildingSelected = false;
    UpdateVisual();
}

void UIWindowBucket::BucketsUpgraded()
{
    Stars->ProgressStar();
    UpdateVisual();
}

// Keeps at most one task under watch. The old listener is removed before the new one is added, so
// passing the same task again, as UpdateVisual does every second, does not pile up listeners.
void UIWindowBucket::FollowRefill(std::shared_ptr<TimeTask> task)
{
    if (_refreshTask)
        _refreshTask->OnComplete.Remove(this, &Self::UpdateVisual);
    _refreshTask = std::move(task);
    if (_refreshTask)
        _refreshTask->OnComplete.Add(this, &Self::UpdateVisual);
}

void UIWindowBucket::UpdateVisual()
{
    // During a drag a refresh would switch the handle back on under the pointer.
    if (!_isShown || _isDragging)
        return;
    // Comes first, because the list, the drag panel and the test for waiting all read
    // _refreshTask.
    FollowRefill(Buckets().IsRefreshingBucket() ? Buckets().BucketRefreshTask() : nullptr);
    ListBuckets();
    ButtonUpgrade->Object().SetActive(Buckets().IsUpgradable());
    MainBuilding->SetActive(_isMainBuildingSelected);
    DragContainer->SetActive(!_isMainBuildingSelected);
    UpdateDragPanel();

    const bool isWaiting = _refreshTask && Buckets().CurrentBuckets() == 0;
    AdRefreshButton->Object().SetActive(isWaiting && IsAdAvailable());
    SlideGemRefill(isWaiting);
}

void UIWindowBucket::ListBuckets()
{
    TransformExtensions::DestroyChildren(*Container);
    const int ready = Buckets().CurrentBuckets();
    for (int i = 0; i < Buckets().TotalBuckets(); ++i) {
        const auto item = Instantiate(ItemTemplate, Container)->GetComponent<UIItemBucket>();
        item->SetState(i < ready);
        // Only the first empty bucket shows the countdown. With 2 ready out of 5, items 0 and 1
        // are ready, item 2 has the timer, and 3 and 4 are just empty.
        if (i == ready && _refreshTask)
            item->SetTimer(_refreshTask);
    }
}

void UIWindowBucket::UpdateDragPanel()
{
    const int ready = Buckets().CurrentBuckets();
    DragReady->SetActive(ready > 0);
    DragNotReady->SetActive(ready <= 0);
    if (ready > 0)
        return DraggableCount->SetText("{0}/{1}", ready, Buckets().TotalBuckets());
    DraggableCount->SetText("<color=\"red\">{0}</color>/{1}", 0, Buckets().TotalBuckets());
    if (_refreshTask)
        DragNotReadyTimeText->SetText(DurationFormat::GetFormatWithSeconds(_refreshTask->DurationLeft()));
}

void UIWindowBucket::SlideGemRefill(bool wanted)
{
    // Stores the new wish and compares it with the old one in one step. Without this, the refresh
    // every second would start the slide anew.
    if (wanted == std::exchange(_isGemRefillWanted, wanted))
        return;
    const Vec2 to(wanted ? GemRefillPositions.min : GemRefillPositions.max, GemRefillTransform->AnchoredPosition().y);
    // Active during the slide in both directions; the settle step hides it only after it has slid
    // out.
    GemRefill->SetActive(true);
    Tween::KillAll(GemRefillTransform->Object());
    const auto settle = [this, wanted] { GemRefill->SetActive(wanted); };
    Tween::AnchoredMove(GemRefillTransform, to, GemRefillSlideSeconds).OnComplete({this, settle});
}

void UIWindowBucket::BucketMouseDown()
{
    // Room for the product is checked before anything changes, so a refusal leaves the camera and
    // the panel alone.
    if (!StorageRoom::Check(App::Definitions().GetProductDefinition(Constants::Chocolate).ProductAmount))
        return;
    Buckets().Bucket->SelectStartDrag();
    GameEvents::LockCamera();
    SetDragging(true);
}

void UIWindowBucket::Tick()
{
    if (!_isDragging)
        return;
    FillBar->SetValue(Buckets().Bucket->GetRelativeFillLevel());
    // The end of the drag is found by polling the pointer, so it does not matter where it is
    // released.
    if (Input::PointerHeld())
        return;
    GameEvents::UnfocusFocusedCamera();
    // Must come before UpdateVisual, which returns early while _isDragging is set.
    SetDragging(false);
    // At once, or the handle would offer a bucket that has just been spent.
    UpdateVisual();
}

void UIWindowBucket::SetDragging(bool dragging)
{
    _isDragging = dragging;
    DragReady->SetActive(!dragging);
    Arrow->Fade(dragging ? 0 : 1, ArrowFadeSeconds);
    const auto& place = dragging ? FillBarPosition : FillBarHiddenPosition;
    // Ends a slide still under way, so a quick release does not leave two tweens moving the bar.
    Tween::KillAll(FillBar->Object());
    Tween::LocalMove(FillBar->Object(), place->LocalPosition(), FillBarSlideSeconds);
}

void UIWindowBucket::RefillForGems()
{
    // Gems buy a bucket only when none is left, the same condition under which the button slides
    // in.
    if (Buckets().CurrentBuckets() > 0)
        return;
    const Price price{Constants::Gem, GemsPerRefill()};
    if (!Checkout::CanPay(price, *ButtonGemRefill))
        return;
    // CanPay above only tests the price; the spending is announced through this event.
    GameEvents::ResourceUsed(MakeClaim({.PriceList = price,
                                        .WorldPosition = GemRefill->Position(),
                                        .actionType = "bucket_gem_refill",
                                        .amountTogether = price.Amount}));
    ++App::CurrentSaveData().BucketSave.Current;
    UpdateVisual();
}

void UIWindowBucket::PlayAd()
{
    App::Ads().PlayRewarded(Constants::AdSpeedUpBucket, {this, &Self::AdFinished}, {this, AdFailed});
}

void UIWindowBucket::AdFinished()
{
    // The refill may have finished while the ad was playing. Then there is nothing to speed up,
    // and the cooldown is not started.
    if (!Buckets().IsRefreshingBucket())
        return;
    App::CurrentSaveData().BucketRefreshAdCooldownStart = Clock::UtcNow().Ticks();
    Buckets().BucketRefreshTask()->SpeedUp();
    UpdateVisual();
}

} // namespace grellan
