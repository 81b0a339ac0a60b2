/*
 * Declares a panel whose only state is the model in hand and a pointer to its definition; whether
 * the placement can be confirmed is worked out on demand.
 */
#pragma once

#include "host/widgets/Button.h"
#include "ui/widgets/prices/UIPrice.h"

namespace grellan {

class BuildingBehaviourData;
struct BuildingDefinition;

// The buttons around a building that has been put down but not yet confirmed.
class UIBuildingPlacedButtons : public VostrelUIBehaviour {
    CLASS(UIBuildingPlacedButtons, VostrelUIBehaviour);

public:
    Ref<Button> Ok, Cancel, Rotate, Sell;
    Ref<UIPrice> Price;
    // Behind the price
    Ref<SceneObject> Bg;
    FIELDS(Ok, Cancel, Rotate, Sell, Price, Bg);

    void OnOk();
    void OnCancel();
    void OnRotate();
    void OnSell();

    void Show();
    void Hide();
    // Hide also ends in this, once its shrinking is done.
    void HideInstant() { Object().SetActive(false); }

private:
    using Model = const Ref<BuildingBehaviourData>&;

    void OnCreated() override;
    void RegisterEvents() override;
    void Tick() override;

    void BuildingPlacedOnGrid(Model model, const BuildingDefinition& definition);
    void BuildingMoveFinished(Model model);
    void EndPlacement();

    void MoveOverBuilding();
    void ShowTerms();
    bool CanConfirm() const;
    void FinishTurn();

    // Null while no placement is under way.
    Ref<BuildingBehaviourData> _buildingBehaviourData;
    // Not owned, so the definition has to outlive its use here. It can be left over from an
    // earlier placement; apart from OnOk's last step, read it only while the model is set.
    const BuildingDefinition* _definition = nullptr;
};

} // namespace grellan
