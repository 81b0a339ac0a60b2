#pragma once

#include "framework/startup/AppExtension.h"
#include "game/definitions/rows/SkinDefinition.h"

namespace grellan {

class Blocker;
class BuildingManager;
class Minion;
struct BuildingData;
struct MinionSave;
struct MinionUnlockDefinition;

// Owns the minions: brings them into the town, hires and dresses them, and sends them to look at what is new.
class MinionsManager : public AppExtension {
    CLASS(MinionsManager, AppExtension);

public:
    using MinionList = std::vector<Ref<Minion>>;

    Ref<Minion> MinionTemplate;
    FIELDS(MinionTemplate);

    DEPENDS_ON(BuildingManager);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    const MinionList& Minions() const { return _minions; }

    // Hiring. The caller takes the price; there is no next row once all are hired.
    int GetMaxMinionCount() const;
    bool CanBuyMinion() const;
    const MinionUnlockDefinition* GetNextMinionUnlockDefinition() const;
    Ref<Minion> AddNewMinion();
    // For a minion that came into the scene by other means.
    void AddMinionToSave(Minion& minion);
    Ref<Minion> SpawnMinion(const std::shared_ptr<MinionSave>& save);
    std::string GetRandomMinionName() const;

    // Skins. The stock holds those that nobody wears; one is bought only when it has none.
    bool BuyAndEquipSkin(Minion& minion, const SkinDefinition& skin);
    void UnequipSkin(Minion& minion, SkinCategory category);
    bool SkinIsEquiped(const Minion& minion, const SkinDefinition& skin) const;
    int SkinAmountOwned(const SkinDefinition& skin) const;

    // Places
    Vec3 GetMinionLairSpawnPosition() const;
    Vec3 GetRandomFreePosition() const;
    MinionList GetMinionsForAction() const;
    void DistributeMinionsToGridTiles(const MinionList& minions, const std::vector<Int3>& cells);

private:
    std::shared_ptr<MinionSave> AddRecord();
    void Adopt(Minion& minion, const std::shared_ptr<MinionSave>& save);
    bool BuySkin(const SkinDefinition& skin);
    void BuildingConstructionFinished(const std::shared_ptr<BuildingData>& buildingData);
    void BlockerRemoved(const Ref<Blocker>& blocker);

    MinionList _minions;
};

} // namespace grellan
