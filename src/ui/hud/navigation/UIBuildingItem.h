#pragma once

#include "host/widgets/pointer/PointerHandlers.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/drag/DragThreshold.h"
#include "ui/widgets/prices/UIPrice.h"

namespace grellan {

struct BuildingDefinition;

// One building of the build list. Pulled up out of the list, it becomes a placement.
class UIBuildingItem : public UIBase, public IPointerDownHandler {
    CLASS(UIBuildingItem, UIBase);

public:
    static constexpr char LimitReached[] = "Max limit reached";

    Ref<Text> NameText, SizeText, TextConstructionDuration, TextLockedInfo, TextLimit;
    Ref<UIPrice> Price;
    Ref<Image> Icon;
    Ref<SceneObject> WrapperTimeHolder;
    // Shown in the price's place when the building costs nothing
    Ref<SceneObject> FreeMark;
    Color PriceValid{1, 1, 1, 1};
    Color PriceTooMuch{1, 0, 0, 1};
    Color IconUnavailable{0, 0, 0, 1};
    // The share of the screen's height above which the list is left.
    float DragOffsetScreenSpaceY = 0.25f;
    FIELDS(NameText, SizeText, TextConstructionDuration, TextLockedInfo, TextLimit, Price, Icon, WrapperTimeHolder,
           FreeMark, PriceValid, PriceTooMuch, IconUnavailable, DragOffsetScreenSpaceY);

    void SetData(const BuildingDefinition& definition);

    // Whether the player may take one out of the list now, cost aside
    static bool CanBeTaken(const BuildingDefinition& definition);
    // The level at which it, or one more of it, can be had; -1 when none will.
    static int NextUnlockLevel(const BuildingDefinition& definition);

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnDeactivated() override;
    void Tick() override;

    void ShowOffer(Int3 gridSize);
    void HideOffer();
    void ShowLimit(bool belowLimit);
    void Refuse(const std::string& reason);
    static bool IsField(const BuildingDefinition& definition);
    void StartPlacement();

    const BuildingDefinition* _definition = nullptr;
    bool _allowedToBuild = false;
    DragThreshold _threshold;
    // Picked up, but still inside the list
    bool _isDown = false;
};

} // namespace grellan
