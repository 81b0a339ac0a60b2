/*
 * Makes the vendor's quests and final reward, and replaces them once a new day has begun. A tick
 * each second compares the time of the last generation with the latest morning; Generate then
 * clears the saved day, fills it again and raises OnGenerated. Each quest is built as an Order,
 * whose worth in coins sets its reward. The time of the last generation is held both in the save
 * and in _dateTime, which are set together.
 */
#include "game/economy/trade/VendorManager.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/random/ListExtensions.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/candy/CustomCandyData.h"
#include "game/economy/candy/CustomCandyRequirementData.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"

namespace grellan {

namespace {

constexpr TimeSpan OneDay{TimeSpan::TicksPerDay};

VendorSave& SavedVendor()
{
    return App::CurrentSaveData().VendorSave;
}

DateTime MorningOf(DateTime date)
{
    return date.Date() + TimeSpan::FromHours(VendorManager::HourOffset);
}

// At 08:00 the last morning is 09:00 of the day before; at 09:00 sharp it is already today's.
DateTime LastMorning()
{
    const DateTime now = Clock::Now();
    const DateTime morning = MorningOf(now);
    return morning <= now ? morning : morning - OneDay;
}

int DivideOrZero(int dividend, int divisor)
{
    return divisor == 0 ? 0 : dividend / divisor;
}

// The pointers lead to the rows of the tables, so they outlive this list and tell rows apart when
// compared.
std::vector<const ResourceDefinition*> UnlockedOfType(std::string_view resourceType)
{
    std::vector<const ResourceDefinition*> rows;
    for (const ResourceDefinition& row : App::Definitions().GetDefinitions().Resources) {
        if (row.ResourceType == resourceType && App::PlayerUnlockBehaviour().IsProductUnlocked(row.Id))
            rows.push_back(&row);
    }
    return rows;
}

} // namespace

struct VendorManager::Order {
    std::vector<Price> conditions;
    int value = 0;

    void AddUpTo(const ProductDefinition& product, int maxAmount, int maxValue)
    {
        // Rounds down, so the worth stays within maxValue: with at most 10 pieces, 100 coins and a
        // CoinValue of 30, it asks for 3, worth 90.
        const int amount = std::min(maxAmount, DivideOrZero(maxValue, product.CoinValue));
        conditions.push_back({product.ProductId, amount});
        value += amount * product.CoinValue;
    }
};

void VendorManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    // Restored from the save, so a restart on the same day keeps that day's quests.
    _dateTime = DateTime(SavedVendor().StartDateTime);
    Events::OneSecondTick.Add(this, &VendorManager::OneSecondTick);
    GameEvents::LoadingCompleted.Add(this, &VendorManager::OnLoadingCompleted);
    onComplete();
}

bool VendorManager::IsUnlocked() const
{
    return App::PlayerUnlockBehaviour().IsFeatureUnlocked(Constants::Vendor);
}

TimeSpan VendorManager::TimeToNextDay()
{
    // At 20:00 the next morning is 13 hours off, or 12 if the clocks go forward an hour in the
    // night.
    const DateTime now = Clock::Now();
    const DateTime morning = MorningOf(now);
    // In universal time, since the clocks may change tonight.
    return (now > morning ? morning + OneDay : morning).ToUniversalTime() - Clock::UtcNow();
}

void VendorManager::OneSecondTick()
{
    // Empty quests also call for a new day, as when they were cleared while the save was read.
    if (_isLoadingCompleted && IsUnlocked() && (SavedVendor().Quests.empty() || LastMorning() > _dateTime))
        Generate();
}

void VendorManager::Generate()
{
    _dateTime = Clock::Now();
    SavedVendor().Quests.clear();
    SavedVendor().StartDateTime = _dateTime.Ticks();
    SavedVendor().IsFinalRewardClaimed = false;
    GenerateQuests();
    GenerateReward();
    // Comes last, so that listeners find the whole day in the save.
    OnGenerated();
}

void VendorManager::GenerateQuests()
{
    GenerateQuest(Constants::VendorConditionCustomCandy);
    GenerateQuest(Constants::VendorConditionProduct);
    GenerateQuest(Constants::VendorConditionMaterial);
}

void VendorManager::GenerateQuest(std::string_view type)
{
    const VendorQuestDefinition& quest = App::Definitions().GetVendorQuest(type);
    const Order order = type == Constants::VendorConditionCustomCandy ? OrderCustomCandy(quest)
                        : type == Constants::VendorConditionProduct   ? OrderProduct(quest)
                                                                      : OrderMaterials(quest);
    // A worth of 200 at a RewardCoef of 1.5 pays 300 coins.
    const int reward = Saturate(quest.RewardCoef * static_cast<float>(order.value));
    SavedVendor().Quests.push_back(std::make_shared<VendorQuestSave>(
        VendorQuestSave{.QuestId = quest.Id, .Conditions = order.conditions, .CoinReward = reward}));
}

void VendorManager::GenerateReward()
{
    const VendorFinalRewardDefinition& gift = App::Definitions().GetVendorFinalReward();
    SavedVendor().FinalRewardDefId = gift.Id;
    SavedVendor().FinalReward = gift.Reward;
}

// A request is worth nothing until the player has chosen a candy for it.
VendorManager::Order VendorManager::OrderCustomCandy(const VendorQuestDefinition& quest)
{
    const std::string id = GetCustomCandy();
    Order order{.conditions = {{id, quest.Amount}}};
    // Only a finished candy has a coin value. A requirement leaves the worth at 0, as does any
    // other id, which is logged but still asked for.
    if (CustomCandyData::IsStringCustomCandy(id))
        order.value = SaturatingMultiply(CustomCandyData(id).GetCoinValue(), quest.Amount);
    else if (!CustomCandyRequirementData::IsStringCustomCandyRequirement(id))
        Log::Error("JobGenerator vygeneroval custom candy ktora nie je ani requirement ani hotova cc.. wtf");
    return order;
}

VendorManager::Order VendorManager::OrderProduct(const VendorQuestDefinition& quest)
{
    Order order;
    order.AddUpTo(GetRandomUnlockedProduct(), quest.AmountMax, quest.CoinValue);
    return order;
}

VendorManager::Order VendorManager::OrderMaterials(const VendorQuestDefinition& quest)
{
    Order order;
    const int shares = quest.ConditionsCount;
    for (const ResourceDefinition* material : GetRandomMaterials(shares)) {
        const ProductDefinition& product = App::Definitions().GetProductDefinition(material->Id);
        // With a ConditionsCount of 3, an AmountMax of 30 and a CoinValue of 300, each material
        // gets up to 10 pieces and 100 coins. The shares stay that size when fewer materials are
        // unlocked, so two are worth at most 200.
        order.AddUpTo(product, quest.AmountMax / shares, quest.CoinValue / shares);
    }
    return order;
}

std::string VendorManager::GetCustomCandy()
{
    return GameEvents::GetVendorCustomCandy().at(0).Resource;
}

const ProductDefinition& VendorManager::GetRandomUnlockedProduct()
{
    const auto products = UnlockedOfType(Constants::ResourceTypeProduct);
    // With no product unlocked, the first row of the table is asked for.
    if (products.empty())
        return App::Definitions().GetDefinitions().Products.at(0);
    return App::Definitions().GetProductDefinition(ListExtensions::Random(products)->Id);
}

const ResourceDefinition& VendorManager::GetRandomMaterial()
{
    return *ListExtensions::Random(UnlockedOfType(Constants::ResourceTypeRaw));
}

std::vector<const ResourceDefinition*> VendorManager::GetRandomMaterials(int count)
{
    // Without this cap the loop below, which draws again after a repeat, would never end when too
    // few are unlocked. At 0 it draws nothing, so GetRandomMaterial is not left to pick from an
    // empty list.
    count = std::min(count, Count(UnlockedOfType(Constants::ResourceTypeRaw)));
    std::vector<const ResourceDefinition*> materials;
    while (Count(materials) < count) {
        if (const auto* material = &GetRandomMaterial(); !Contains(materials, material))
            materials.push_back(material);
    }
    return materials;
}

VendorManager& App::VendorManager()
{
    return Get<grellan::VendorManager>();
}

} // namespace grellan
