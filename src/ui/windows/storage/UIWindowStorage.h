/*
 * Ties the list of goods, the discard panel and the upgrade window to one selected building.
 * Selecting it sets _building and opens the window, and Refresh then brings the slots in line with
 * the resources held.
 */
#pragma once

#include "host/widgets/Slider.h"
#include "ui/windows/storage/StorageSlot.h"
#include "ui/windows/storage/UIWindowStorageUpgrade.h"

#include <unordered_map>

namespace grellan {

struct BuildingData;

// What is in the storage, with a way to throw goods out and one to enlarge it.
class UIWindowStorage : public UIWindowAnimated {
    CLASS(UIWindowStorage, UIWindowAnimated);

public:
    // Has to match the Ui value in the building's definition, or selecting the building does not
    // open this window.
    static constexpr char UIID[] = "Storage";

    Ref<Button> ButtonCloseFullScreen, ButtonClose, ButtonUpgrade;
    Ref<UIWindowStorageUpgrade> WindowStorageUpgrade;
    Ref<UIWindowBuyMissingResourcesForUpgrade> BuyMissingWindow;
    Ref<Text> Caption, TextCurrentAndMax;
    Ref<grellan::Slider> Slider;
    Ref<SceneObject> Container, EmptyHint;
    Ref<StorageSlot> StorageSlotTemplate;
    // The discard panel
    Ref<SceneObject> RemoveContainer;
    Ref<Text> RemoveName;
    // Shows the goods picked for discarding, and its resource id is the one that DiscardOne
    // removes.
    Ref<StorageSlot> RemoveStorageSlot;
    Ref<Button> RemoveButtonCancel, RemoveButtonRemove;
    FIELDS(ButtonCloseFullScreen, ButtonClose, ButtonUpgrade, WindowStorageUpgrade, BuyMissingWindow, Caption,
           TextCurrentAndMax, Slider, Container, EmptyHint, StorageSlotTemplate, RemoveContainer, RemoveName,
           RemoveStorageSlot, RemoveButtonCancel, RemoveButtonRemove);

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override;

    void OnBuildingSelected(const Ref<BuildingBehaviour>& building);
    void OnBuildingUpgraded(const std::shared_ptr<BuildingData>& building);
    void Refresh();
    void RefreshSlot(const Price& held);

    void OpenDiscardPanel(StorageSlot& slot);
    void CloseDiscardPanel();
    void DiscardOne();

    // By resource id. An entry can hold a null Ref when none of that resource is held.
    std::unordered_map<std::string, Ref<StorageSlot>> _storageSlots;
    // Null until a matching building is first selected.
    Ref<BuildingBehaviour> _building;
};

} // namespace grellan
