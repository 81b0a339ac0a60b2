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
        if (IsLeaving(product))
            continue;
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
        if (IsLeaving(product))
            continue;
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

// Each tap pulls its own product, found again by identity when the pull ends: the row may have been rebuilt meanwhile,
// by the claim of a product tapped just before or by one that finished.
void UIBuildingSlots::Claim(UIBuildingItemSlot& slot, const Product& product)
{
    const int amount = product->ProductDefinition().ProductAmount;
    if (IsLeaving(product) || !StorageRoom::Check(amount))
        return;
    // Held until the goods take off, so that a second quick tap sees the room that this one will take.
    StorageRoom::Reserve(amount);
    StartPullAnimationAt(slot, product, [from = &slot, product, amount](BuildingBehaviour* building) {
        StorageRoom::Release(amount);
        if (const int index = building ? IndexOf(building->Save().Shelf, product) : -1; index >= 0)
            building->ClaimShelfProduct(from, index);
    });
}

void UIBuildingSlots::Cancel(UIBuildingItemSlot& slot, const Product& product)
{
    if (IsLeaving(product))
        return;
    // It may have started meanwhile, and then it is no longer in the queue.
    StartPullAnimationAt(slot, product, [from = &slot, product](BuildingBehaviour* building) {
        if (const int index = building ? IndexOf(building->Save().Queue, product) : -1; index >= 0)
            building->RemoveQueueProduct(from, index);
    });
}

void UIBuildingSlots::StartPullAnimationAt(UIBuildingItemSlot& slot, const Product& product,
                                           std::function<void(BuildingBehaviour*)> action)
{
    const auto finish = [this, product, building = _building, action = std::move(action)] {
        std::erase(_leaving, product);
        action(building.Get());
    };
    _leaving.push_back(product);
    slot.ShrinkProduct();
    slot.StartPullNextAnimation({this, finish});
}

bool UIBuildingSlots::IsLeaving(const Product& product) const
{
    return Contains(_leaving, product);
}

void UIBuildingSlots::OpenUpgrade()
{
    GetWindow<UIWindowUpgrade>()->ShowWithBuilding(_building);
}

} // namespace grellan
