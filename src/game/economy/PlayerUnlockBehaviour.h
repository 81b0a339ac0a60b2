#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

struct ProductDefinition;
struct ResourceDefinition;

// Knows what the levels so far have unlocked, and at which level the rest will be.
class PlayerUnlockBehaviour : public AppExtension {
    CLASS(PlayerUnlockBehaviour, AppExtension);

public:
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;
    void Refresh();

    // Everything is locked until start-up gets here. A feature that no level lists needs no unlocking.
    bool IsBuildingUnlocked(const std::string& buildingId) const;
    bool IsProductUnlocked(const std::string& productId) const;
    bool IsFeatureUnlocked(const std::string& featureId) const;
    bool IsCustomCanduUnlocked() const;

    // The level at which something unlocks; -1 for never.
    int GetProductUnlockLevel(const std::string& productId) const;
    int GetFeatureUnlockLevel(const std::string& featureId) const;
    int GetBuildingUnlockLevel(const std::string& buildingId) const;
    int GetNextFieldUnlockLevel() const;

    // The products so far, in the order they were unlocked.
    std::vector<const ProductDefinition*> UnlockedProducts() const;
    std::vector<const ResourceDefinition*> UnlockedResources() const;
    const std::string& GetLastUnlockedProduct() const;

private:
    void OnCreated() override;
    void AddUnlocksForLevel(int level);

    std::vector<std::string> _unlockedProducts, _unlockedBuildings, _unlockedFeatures;
    bool _isInitialized = false;
};

} // namespace grellan
