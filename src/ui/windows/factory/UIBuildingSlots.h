#pragma once

#include "ui/framework/UIBase.h"

namespace grellan {

class BuildingBehaviour;
class UIBuildingItemSlot;
struct ProductSave;

// A factory's places in a row: the finished goods, the one being made, the waiting ones, then free and locked places.
class UIBuildingSlots : public UIBase {
    CLASS(UIBuildingSlots, UIBase);

public:
    // From the left
    std::vector<Ref<UIBuildingItemSlot>> Slots;
    // Shown while every place is free.
    Ref<SceneObject> IdleAdvice;
    FIELDS(Slots, IdleAdvice);

    void SetData(const Ref<BuildingBehaviour>& building);
    // Where the product that was ordered last stands.
    Vec3 NewestPosition() const;

private:
    using Product = std::shared_ptr<ProductSave>;

    UIBuildingItemSlot* TakeNextSlot();
    void ShowShelf();
    void ShowProduction();
    void ShowQueue();
    void ShowLockedPlaces(int first);

    void Claim(UIBuildingItemSlot& slot, const Product& product);
    void Cancel(UIBuildingItemSlot& slot, const Product& product);
    void StartPullAnimationAt(UIBuildingItemSlot& slot, const Product& product,
                              std::function<void(BuildingBehaviour*)> action);
    // Being pulled out: a rebuild leaves it out of the row, and a tap on it does nothing.
    bool IsLeaving(const Product& product) const;
    void OpenUpgrade();

    Ref<BuildingBehaviour> _building;
    int _currentSlot = 0;
    std::vector<Product> _leaving;
};

} // namespace grellan
