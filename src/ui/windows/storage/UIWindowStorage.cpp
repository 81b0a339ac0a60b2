/*
 * Opens when a building whose Ui matches UIID is selected, and shows the stored goods against the
 * limit. Refresh redraws it on opening and again on resource changes and upgrades of that
 * building, adding, updating or destroying one slot per kind of goods. A tap on a slot opens the
 * discard panel, which removes one unit at a time. The upgrade window gets the same building
 * through _building.
 */
#include "ui/windows/storage/UIWindowStorage.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingManager.h"
#include "host/scene/Scene.h"

namespace grellan {

void UIWindowStorage::OnStarted()
{
    CloseOnClick({ButtonCloseFullScreen, ButtonClose});
    // Reads _building at the time of the tap, so the handler added once here serves whichever
    // building was selected last.
    ButtonUpgrade->OnClick.Add(this, [this] { WindowStorageUpgrade->ShowWith(_building, BuyMissingWindow); });
    RemoveButtonCancel->OnClick.Add(this, &Self::CloseDiscardPanel);
    RemoveButtonRemove->OnClick.Add(this, &Self::DiscardOne);

    // Only one way to close is offered at a time: this window's own button is hidden while the
    // upgrade window is open.
    WindowStorageUpgrade->OnOpen.Add(this, [this] { ButtonClose->Object().SetActive(false); });
    WindowStorageUpgrade->OnClose.Add(this, [this] { ButtonClose->Object().SetActive(true); });
    GameEvents::BuildingSelected.Add(this, &Self::OnBuildingSelected);
}

void UIWindowStorage::BeforeOpen()
{
    // The panel may still be open from the last visit; this also brings ButtonClose back.
    CloseDiscardPanel();
    Refresh();
    ListenWhileOpen(GameEvents::BuildingUpgraded, {this, &Self::OnBuildingUpgraded});
    ListenWhileOpen(GameEvents::ResourceChanged, {this, &Self::Refresh});
}

void UIWindowStorage::BeforeClose()
{
    WindowStorageUpgrade->Close();
    if (_building)
        GameEvents::BuildingDeselected(_building->BuildingData);
}

void UIWindowStorage::OnBuildingSelected(const Ref<BuildingBehaviour>& building)
{
    if (building->Definition().Ui != UIID)
        return;
    _building = building;
    Caption->SetText(building->Definition().DisplayName);
    Open();
}

void UIWindowStorage::OnBuildingUpgraded(const std::shared_ptr<BuildingData>& building)
{
    // Compares the shared data object, so upgrades of other buildings cause no redraw or bump.
    if (!_building || building != _building->BuildingData)
        return;
    Refresh();
    SimpleAnimation::Bump(*Slider);
}

void UIWindowStorage::Refresh()
{
    const int count = App::Resources().GetResourcesCount();
    const int limit = App::BuildingManager().GetStorageLimit();
    // The lower bound of 1 avoids dividing by zero. A count of 30 with a limit of 120 gives 0.25.
    Slider->SetValue(static_cast<float>(count) / static_cast<float>(std::max(limit, 1)));
    TextCurrentAndMax->SetText("{0}/{1}", count, limit);
    EmptyHint->SetActive(count == 0);
    ButtonUpgrade->Object().SetActive(UIWindowStorageUpgrade::NextUpgrade(_building));

    for (const Price& held : App::Resources().GetResources()) {
        if (App::Definitions().GetResourceDefinition(held.Resource).Storage)
            RefreshSlot(held);
    }
}

void UIWindowStorage::RefreshSlot(const Price& held)
{
    // Creates an empty entry for a kind not seen before, which the checks below treat as having no
    // slot.
    Ref<StorageSlot>& slot = _storageSlots[held.Resource];
    if (held.Amount == 0) {
        // Empties the map entry as it destroys the object, so that goods which return later get a
        // new slot.
        if (slot)
            std::exchange(slot, {})->Object().Destroy();
        return;
    }
    if (!slot) {
        slot = Instantiate(StorageSlotTemplate, Container);
        slot->Object().SetName("Stored_" + held.Resource);
        slot->OnClicked.Add(this, &Self::OpenDiscardPanel);
    }
    slot->SetData(held.Resource, held.Amount);
}

void UIWindowStorage::OpenDiscardPanel(StorageSlot& slot)
{
    // The panel's slot looks up the holding itself, and keeps the id that DiscardOne reads back.
    RemoveStorageSlot->SetData(slot.ResourceId(), StorageSlot::HeldAmount);
    RemoveName->SetText(App::Definitions().GetResourceDefinition(slot.ResourceId()).Name);
    RemoveContainer->SetActive(true);
    ButtonClose->Object().SetActive(false);
}

void UIWindowStorage::CloseDiscardPanel()
{
    RemoveContainer->SetActive(false);
    ButtonClose->Object().SetActive(true);
}

void UIWindowStorage::DiscardOne()
{
    const std::string id = RemoveStorageSlot->ResourceId();
    App::Resources().RemoveResource(id, 1, id, 0, "remove_from_storage");
    // Set after the removal so that the new amount is shown. With 1 held it shows 0, and the panel
    // then closes.
    RemoveStorageSlot->SetData(id, StorageSlot::HeldAmount);
    SimpleAnimation::Bump(*RemoveStorageSlot);
    if (App::Resources().GetResourceAmount(id) == 0)
        CloseDiscardPanel();
}

} // namespace grellan
