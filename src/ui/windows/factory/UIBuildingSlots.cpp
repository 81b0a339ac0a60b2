#include "ui/windows/factory/UIBuildingSlots.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/rows/ProductDefinition.h"
#include "game/economy/StorageRoom.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "host/widgets/Button.h"
#include "ui/windows/factory/UIBuildingItemSlot.h"
#include "ui/windows/factory/UIWindowUpgrade.h"

namespace grellan {

void UIBuildingSlots::SetData(const Ref<BuildingBehaviour>& building)
{
    _building = building;
    _currentSlot = 0;
    for (const auto& slot : Slots) {
        slot->ButtonActive->OnClick.Clear();
        slot->ButtonUpgrade->OnClick.Clear();
        slot->SetActive(true);
    }
    ShowShelf();
    ShowProduction();
    ShowQueue();
    ShowLockedPlaces(building->BuildingData->SlotsCount());
    IdleAdvice->SetActive(building->BuildingData->UsedSlotsCount() == 0);
}

Vec3 UIBuildingSlots::NewestPosition() const
{
    return Slots.at(_currentSlot - 1)->IconPosition->Position();
}

UIBuildingItemSlot* UIBuildingSlots::TakeNextSlot()
{
    return HasIndex(Slots, _currentSlot) ? Slots[_currentSlot++].Get() : nullptr;
}

void UIBuildingSlots::ShowShelf()
{
    for (const Product& product : _building->Save().Shelf) {
        if (auto* slot = TakeNextSlot()) {
            slot->SetShelf();
            slot->SetProduct(*product);
            slot->ButtonActive->OnClick.Add(this, [this, slot, product] { Claim(*slot, product); });
        }
    }
}

void UIBuildingSlots::ShowProduction()
{
    auto* slot = TakeNextSlot();
    if (slot && _building->BuildingData->IsProducing())
        slot->SetProduction(_building->Save().Production.front());
}

void UIBuildingSlots::ShowQueue()
{
    for (const Product& product : _building->Save().Queue) {
        if (auto* slot = TakeNextSlot()) {
            slot->SetQueue();
            slot->SetProduct(*product);
            slot->ButtonActive->OnClick.Add(this, [this, slot, product] { Cancel(*slot, product); });
        }
    }
}

// The last place is the one that the offer sells, so no upgrade opens it.
void UIBuildingSlots::ShowLockedPlaces(int first)
{
    bool offerDue = !App::CurrentSaveData().BeginnersPackBought;
    for (int i = first; HasIndex(Slots, i); ++i) {
        UIBuildingItemSlot& slot = *Slots[i];
        slot.SetActive(false);
        if (i == first && HasIndex(Slots, i + 1)) {
            slot.SetUpgradeable();
            slot.ButtonUpgrade->OnClick.Add(this, &Self::OpenUpgrade);
        } else if (std::exchange(offerDue, false)) {
            slot.SetSlotOffer();
        }
    }
}

void UIBuildingSlots::Claim(UIBuildingItemSlot& slot, const Product& product)
{
    if (_isPulling || !StorageRoom::Check(product->ProductDefinition().ProductAmount))
        return;
    StartPullAnimationAt(slot, [from = &slot, product](BuildingBehaviour& building) {
        if (const int index = IndexOf(building.Save().Shelf, product); index >= 0)
            building.ClaimShelfProduct(from, index);
    });
}

void UIBuildingSlots::Cancel(UIBuildingItemSlot& slot, const Product& product)
{
    if (_isPulling)
        return;
    // The queue may move up while the icons do, so the product is looked for afterwards.
    StartPullAnimationAt(slot, [from = &slot, product](BuildingBehaviour& building) {
        if (const int index = IndexOf(building.Save().Queue, product); index >= 0)
            building.RemoveQueueProduct(from, index);
    });
}

void UIBuildingSlots::StartPullAnimationAt(UIBuildingItemSlot& slot, std::function<void(BuildingBehaviour&)> action)
{
    const auto finish = [this, building = _building, action = std::move(action)] {
        _isPulling = false;
        if (building)
            action(*building);
    };
    _isPulling = true;
    slot.ShrinkProduct();
    slot.StartPullNextAnimation({this, finish});
}

void UIBuildingSlots::OpenUpgrade()
{
    GetWindow<UIWindowUpgrade>()->ShowWithBuilding(_building);
}

} // namespace grellan
