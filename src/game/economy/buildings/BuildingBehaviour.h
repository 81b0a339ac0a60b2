#pragma once

#include "framework/scene/ISelectable.h"
#include "framework/scene/VostrelBehaviour.h"
#include "game/definitions/rows/BuildingDefinition.h"
#include "game/save/records/BuildingData.h"

namespace grellan {

class Animator;
class VostrelUIBehaviour;
struct BuildingUpgradeDefinition;
struct EventResourceClaimed;

// A building in the town. It passes products from queue to slot to shelf, and answers taps and long presses.
class BuildingBehaviour : public VostrelBehaviour, public ISelectable {
    CLASS(BuildingBehaviour, VostrelBehaviour);

public:
    // After every change of slots, queue or shelf
    Event<> OnUpdatedProduction;
    std::shared_ptr<grellan::BuildingData> BuildingData;

    // Links it to its record, and takes up its production and construction where they were left.
    void SetData(std::shared_ptr<grellan::BuildingData> buildingData);

    BuildingSave& Save() const { return BuildingData->BuildingSave; }
    const BuildingDefinition& Definition() const { return BuildingData->BuildingDefinition(); }
    bool IsTree() const;
    bool IsField() const;
    bool HaveFreeShelfSlot() const;
    bool HaveProductInShelf() const { return !Save().Shelf.empty(); }

    // Orders; false when refused. The inputs must be held, and spending them is the caller's business.
    bool AddProduct(const ProductDefinition& definition);
    bool AddToQueueSlot(const ProductDefinition& product);
    bool AddToProductionSlot(Production& production, const ProductDefinition& product);

    // Each hands the goods, or the refunded inputs, to the player.
    void ClaimShelfProduct(const std::shared_ptr<ProductSave>& product, Vec3 position);
    void ClaimShelfProduct(const Ref<VostrelUIBehaviour>& ui, int index);
    void RemoveQueueProduct(const Ref<VostrelUIBehaviour>& ui, int index);

    // The row of its present level, if there is one; without one it stays at that level.
    const BuildingUpgradeDefinition* GetBuildingUpgradeDefinition() const;
    void UpgradeBuildingLevel();

    void Select() override;
    bool SelectStartDrag() override;

    void ShowBuilding() { SetChildrenActive(true); }
    void HideBuilding() { SetChildrenActive(false); }
    void Remove();

private:
    void Tick() override;

    void ResumeProduction();
    void ResumeConstruction();
    void OnBuildingComplete();

    void OnProductionComplete(Production& production, double time);
    void AddProductAutomatic();
    void ContinueProduction();
    // From the OLE date at which the previous product ended, or from now.
    void ContinueProduction(Production& production, std::optional<double> time);
    void HandOver(int shelfIndex, EventResourceClaimed claim);
    bool IsExhausted() const { return Save().ProductionLimitLeft == 0; }

    void PlayAnimationTrigger(const char* trigger);
    void SetChildrenActive(bool active);

    Ref<Animator> _animator;
    bool _animationRunning = false;
};

} // namespace grellan
