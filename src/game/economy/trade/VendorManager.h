#pragma once

#include "framework/startup/AppExtension.h"
#include "host/core/DateTime.h"
#include "host/core/Event.h"

namespace grellan {

class PlayerUnlockBehaviour;
class VostrelGameSave;
struct ProductDefinition;
struct ResourceDefinition;
struct VendorQuestDefinition;

// Makes the vendor's three quests and final reward anew every morning.
class VendorManager : public AppExtension {
    CLASS(VendorManager, AppExtension);

public:
    // The hour of the local clock at which a day begins.
    static constexpr int HourOffset = 9;
    static constexpr int QuestCount = 3;

    Event<> OnGenerated;

    DEPENDS_ON(PlayerUnlockBehaviour, VostrelGameSave);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    bool IsUnlocked() const;
    static TimeSpan TimeToNextDay();

    // Begins a new day if one is due.
    void OneSecondTick();
    void Generate();

private:
    // What a quest asks for, and what that is worth in coins.
    struct Order;

    void OnLoadingCompleted() { _isLoadingCompleted = true; }

    static void GenerateQuests();
    static void GenerateQuest(std::string_view type);
    static void GenerateReward();
    static Order OrderCustomCandy(const VendorQuestDefinition& quest);
    static Order OrderProduct(const VendorQuestDefinition& quest);
    static Order OrderMaterials(const VendorQuestDefinition& quest);

    static std::string GetCustomCandy();
    static const ProductDefinition& GetRandomUnlockedProduct();
    static const ResourceDefinition& GetRandomMaterial();
    // All different; fewer when fewer are unlocked.
    static std::vector<const ResourceDefinition*> GetRandomMaterials(int count);

    // Of the last generation, on the local clock.
    DateTime _dateTime;
    bool _isLoadingCompleted = false;
};

} // namespace grellan
