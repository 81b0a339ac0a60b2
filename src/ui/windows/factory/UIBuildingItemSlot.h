#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace grellan {

class UIBuildingItemSlotProgress;
struct ProductSave;
struct Production;

// One place of a factory's row.
class UIBuildingItemSlot : public VostrelUIBehaviour {
    CLASS(UIBuildingItemSlot, VostrelUIBehaviour);

public:
    Ref<UIBuildingItemSlotProgress> SlotProgress;
    // A child of IconPosition, which is where it rests.
    Ref<Image> ImageProduct;
    Ref<SceneObject> IconPosition;
    Ref<SceneObject> BackgroundActive, BackgroundDisabled, FreeMark;
    Ref<SceneObject> WrapperProducting, WrapperShelf, SlotOfferWrapper;
    Ref<Text> TextSpeedupCost, TextTimeleft;
    Ref<Button> ButtonUpgrade, ButtonActive, ButtonSpeedup;
    // Only a mark: the cancelling tap is ButtonActive's.
    Ref<SceneObject> ButtonCancel;
    Ref<UIBuildingItemSlot> Next;
    FIELDS(SlotProgress, ImageProduct, IconPosition, BackgroundActive, BackgroundDisabled, FreeMark, WrapperProducting,
           WrapperShelf, SlotOfferWrapper, TextSpeedupCost, TextTimeleft, ButtonUpgrade, ButtonActive, ButtonSpeedup,
           ButtonCancel, Next);

    // Empties it, as a usable or a locked place.
    void SetActive(bool state);
    void ResetSlot();

    // What a usable place holds
    void SetProduction(std::shared_ptr<Production> production);
    void SetShelf();
    void SetQueue();
    void SetProduct(const ProductSave& product);

    // What a locked place offers
    void SetUpgradeable();
    void SetSlotOffer();
    void OpenOffer();
    ACTIONS(OpenOffer);

    // The product leaves, and those to its right hop up by one place before the action runs.
    void ShrinkProduct();
    void StartPullNextAnimation(const Callback<>& action);
    bool HaveNext() const { return static_cast<bool>(Next); }

private:
    void OnStarted() override;
    void ShowIcon(const ProductSave& product);
    void HideSpeedup();
    void UpdateCountdown();
    void SpeedUp();

    std::shared_ptr<Production> _production;
    bool _isShelf = false;
};

} // namespace grellan
