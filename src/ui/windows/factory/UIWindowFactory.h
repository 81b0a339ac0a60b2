#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

class BuildingBehaviour;
class UIBuildingRecipes;
class UIBuildingSlots;
class UIBuildingStars;
struct BuildingData;

// A factory's recipes, and the row of what it has made, is making and will make.
class UIWindowFactory : public UIWindowAnimated {
    CLASS(UIWindowFactory, UIWindowAnimated);

public:
    static constexpr std::string_view UIID = "Building";

    Ref<Button> ButtonClose;
    Ref<Text> TextFactoryName;
    Ref<UIBuildingRecipes> Recipes, RecipesCustom;
    Ref<UIBuildingSlots> Slots;
    Ref<UIBuildingStars> Stars;
    // Its parent is the lock panel.
    Ref<Text> TextCCLocked;
    // For a scene to bind; the shipped one leaves both to the places.
    Ref<Button> ButtonUpgrade, ButtonSpeedUp;
    FIELDS(ButtonClose, ButtonUpgrade, ButtonSpeedUp, TextFactoryName, Recipes, RecipesCustom, Slots, Stars,
           TextCCLocked);

    const Ref<BuildingBehaviour>& Building() const { return _building; }
    void UpdateUI();

    // The player's own recipes
    void UpdateCustomRecipes();
    void OpenCustomCandy();
    void RemoveCustomCandy(const std::string& id);

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override;

    bool IsShowing() const { return IsOpen() && !IsHiding(); }
    void OnBuildingSelected(const Ref<BuildingBehaviour>& building);
    void OnBuildingUpgraded(const std::shared_ptr<BuildingData>& building);
    void RefreshCounts();
    void StopListening();

    Ref<BuildingBehaviour> _building;
    std::shared_ptr<BuildingData> _buildingData;
};

} // namespace grellan
