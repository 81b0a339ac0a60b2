/*
 * Turns rows of the job table and the player's progress into job records, and answers the game
 * events that ask for them. A random job passes through a fixed chain: rows for the level, the
 * filter for one-time rows, the pick, then conditions and, priced from them, rewards. Character
 * jobs skip the table and start from the player's stock. The only state changed here is the save's
 * list of one-time jobs already handed out.
 */
#include "game/economy/jobs/JobGenerator.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/random/ListExtensions.h"
#include "framework/random/WeightedRandom.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/candy/CustomCandyRequirementData.h"
#include "game/save/SaveData.h"

namespace grellan {

namespace {

constexpr int MaxWhileLoops = 1000;
constexpr char Overflow[] = "JobGenerator.GenerateConditions MaxWhileLoops overflow";
constexpr char CUSTOM_CANDY[] = "CustomCandy";

constexpr std::array SharesOfStock{0.8f, 1.2f};
constexpr int NewestProductAmount = 2;
constexpr float HeartJobPay = 0.8f;

// Random::Range leaves out its upper bound, so one is added to make `to` itself possible. The
// saturating sum keeps a `to` of INT_MAX from overflowing.
int RandomFromTo(int from, int to)
{
    return Random::Range(from, SaturatingAdd(to, 1));
}

int ValueOf(const std::string& product)
{
    return App::Definitions().GetProductDefinition(product).CoinValue;
}

int Times(int amount, float factor)
{
    return Saturate(static_cast<float>(amount) * factor);
}

int TimesRoundedUp(int amount, float factor)
{
    return CeilToInt(static_cast<float>(amount) * factor);
}

// Draws again until it meets a product that is not yet among the chosen ones. A row that lists
// fewer different products than it asks for can never succeed, and the limit on draws turns that
// into an error instead of an endless loop. An empty list fails at once. The returned reference
// points into the row.
const std::string& DrawAnotherProduct(const JobDefinition& row, const std::vector<Price>& chosen)
{
    for (int draw = 0; draw <= MaxWhileLoops && !row.Resources.empty(); ++draw) {
        const std::string& product = ListExtensions::Random(row.Resources);
        if (!FindBy(chosen, &Price::Resource, product))
            return product;
    }
    throw Error(Overflow);
}

// Adds single units to randomly picked conditions until their value has used up `remaining`, so
// the total may pass the target by less than the last unit's value. With 10 remaining and one
// product worth 4, it goes 10, 6, 2, -2: three units more. The limit ends the loop for products
// worth nothing, which would never bring `remaining` down. A `remaining` of 0 or less adds
// nothing.
void TopUp(std::vector<Price>& conditions, int remaining)
{
    for (int additions = 0; remaining > 0; ++additions) {
        if (additions == MaxWhileLoops)
            throw Error(Overflow);
        Price& condition = conditions.at(Random::Range(0, Count(conditions)));
        ++condition.Amount;
        remaining -= ValueOf(condition.Resource);
    }
}

// `suitable` names the bool column that a row must have set, so one function serves both buildings
// and resources.
template <class Row>
std::string DrawUnlocked(const std::vector<Row>& table, bool Row::*suitable, const auto& isUnlocked)
{
    std::vector<std::string> ids;
    for (const Row& row : table) {
        if (row.*suitable && isUnlocked(row.Id))
            ids.push_back(row.Id);
    }
    return ListExtensions::Random(ids);
}

Price DrawHeartJobCondition()
{
    const auto best = App::CurrentSaveData().ResourcesData.GetHighestCountProduct();
    // Gives 0, 1 or 2, one more than there are shares. The 2 is meant to miss the array and
    // selects the newest product below.
    const int kind = RandomFromTo(0, Count(SharesOfStock));
    if (!best || best->Resource.empty() || !HasIndex(SharesOfStock, kind))
        return {App::PlayerUnlockBehaviour().GetLastUnlockedProduct(), NewestProductAmount};
    // A stock of 10 gives a wish for 8 or 12, so the player may have to make more. The lower bound
    // of 1 keeps a tiny stock from giving a wish for nothing.
    return {best->Resource, std::max(1, Times(best->Amount, SharesOfStock[kind]))};
}

} // namespace

void JobGenerator::RegisterEvents()
{
    GameEvents::GenerateRandomJob.Provide(this, &Self::GenerateRandomJob);
    GameEvents::GenerateCharacterJob.Provide(this, &Self::GenerateCharacterJob);
    GameEvents::GetVendorCustomCandy.Provide(this, &Self::GenerateCustomCandyWithoutCondition);
}

std::shared_ptr<JobSave> JobGenerator::GenerateRandomJob()
{
    const int level = App::Player().GetCurrentLevel();
    const Rows rows = FilterOneTimeJobs(GetValidJobDefinitions(level));
    // GetWeightedRandomJobDefinition reads the first row without asking, so an empty list has to
    // stop here.
    if (rows.empty())
        throw Error("The Jobs table has no row for level {}", level);
    return GenerateJob(GetWeightedRandomJobDefinition(rows));
}

std::shared_ptr<JobSave> JobGenerator::GenerateCharacterJob()
{
    const Price wish = DrawHeartJobCondition();
    // Five units worth 20 each come to 100 and pay 80 coins. Even the cheapest wish pays 1.
    const int coins = std::max(1, Times(SaturatingMultiply(wish.Amount, ValueOf(wish.Resource)), HeartJobPay));
    return std::make_shared<JobSave>(
        JobSave{.DefId = Constants::HeartJobId, .Conditions = {wish}, .Rewards = {{Constants::Coin, coins}}});
}

std::vector<Price> JobGenerator::GenerateCustomCandyWithoutCondition()
{
    return GenerateCustomCandyCondition("", "");
}

JobGenerator::Rows JobGenerator::GetValidJobDefinitions(int level)
{
    Rows rows;
    for (const JobDefinition& row : App::Definitions().GetDefinitions().Jobs) {
        // A row with both bounds at 0 fits every level; otherwise both bounds are inclusive.
        const bool atAnyLevel = row.LevelFrom == 0 && row.LevelTo == 0;
        if (atAnyLevel || (row.LevelFrom <= level && level <= row.LevelTo))
            rows.push_back(&row);
    }
    return rows;
}

// Leaves either one-time rows alone or none at all. GetWeightedRandomJobDefinition depends on
// this, since it judges the whole list by its first row.
JobGenerator::Rows JobGenerator::FilterOneTimeJobs(Rows rows)
{
    const auto& handedOut = App::CurrentSaveData().OneTimeJobsGenerated;
    std::erase_if(rows, [&](const auto* row) { return row->OneTime && Contains(handedOut, row->Id); });
    if (std::ranges::any_of(rows, &JobDefinition::OneTime))
        std::erase_if(rows, [](const auto* row) { return !row->OneTime; });
    return rows;
}

const JobDefinition& JobGenerator::GetWeightedRandomJobDefinition(const Rows& rows)
{
    if (rows.front()->OneTime) {
        const JobDefinition& heaviest = **std::ranges::max_element(rows, {}, &JobDefinition::Weight);
        // Recorded as soon as it is picked, not when the job is done, so the same row is not
        // picked again. Among equal weights the earliest row wins.
        App::CurrentSaveData().OneTimeJobsGenerated.push_back(heaviest.Id);
        return heaviest;
    }
    std::vector<int> weights;
    std::ranges::transform(rows, std::back_inserter(weights), &JobDefinition::Weight);
    return *WeightedRandom::Get(rows, weights);
}

// Conditions must be in place before the rewards, which are worked out from them.
std::shared_ptr<JobSave> JobGenerator::GenerateJob(const JobDefinition& row)
{
    auto job = std::make_shared<JobSave>();
    job->DefId = row.Id;
    job->Conditions = GenerateConditions(row);
    job->Rewards = GenerateRewards(row, *job);
    return job;
}

std::vector<Price> JobGenerator::GenerateConditions(const JobDefinition& row)
{
    const auto& ids = row.Resources;
    // In such a row the list is not a choice of products: the second entry is the resource and the
    // third the factory. Unless both are there, both are drawn.
    if (!ids.empty() && ids.front() == CUSTOM_CANDY)
        return HasIndex(ids, 2) ? GenerateCustomCandyCondition(ids[1], ids[2]) : GenerateCustomCandyCondition("", "");

    std::vector<Price> conditions;
    const int kinds = RandomFromTo(row.ConditionAmountMin, row.ConditionAmountMax);
    while (Count(conditions) < kinds)
        conditions.push_back({DrawAnotherProduct(row, conditions), 1});

    // The first unit of each product already counts towards the value. For a target of 50 with
    // products worth 10 and 15, TopUp still has 25 to place.
    int remaining = RandomFromTo(row.ValueSumMin, row.ValueSumMax);
    for (const Price& condition : conditions)
        remaining -= ValueOf(condition.Resource);
    TopUp(conditions, remaining);
    return conditions;
}

std::vector<Price> JobGenerator::GenerateRewards(const JobDefinition& row, const JobSave& job)
{
    int coins = 0;
    int xp = 0;
    for (const Price& condition : job.Conditions) {
        // Custom candy adds neither coins nor experience, so a job for it alone pays through the
        // row's extra rewards.
        if (CustomCandyRequirementData::IsStringCustomCandyRequirement(condition.Resource))
            continue;
        const ProductDefinition& product = App::Definitions().GetProductDefinition(condition.Resource);
        coins = SaturatingAdd(coins, SaturatingMultiply(condition.Amount, product.CoinValue));
        xp = SaturatingAdd(xp, SaturatingMultiply(condition.Amount, product.XpValue));
    }
    // Rounded up once, on the sum: 55 coins at a factor of 1.25 are 68.75 and pay 69.
    std::vector<Price> rewards{{Constants::Coin, TimesRoundedUp(coins, row.RewardCoinCoef)},
                               {Constants::Xp, TimesRoundedUp(xp, row.RewardXpCoef)}};
    rewards.insert(rewards.end(), row.ExtraRewards.begin(), row.ExtraRewards.end());
    return rewards;
}

std::vector<Price> JobGenerator::GenerateCustomCandyCondition(std::string forcedResource, std::string forcedFactory)
{
    const DefinitionsData& tables = App::Definitions().GetDefinitions();
    if (forcedFactory.empty())
        forcedFactory =
            DrawUnlocked(tables.Buildings, &BuildingDefinition::AllowCustomCandy, GameEvents::IsBuildingUnlocked);
    if (forcedResource.empty())
        forcedResource =
            DrawUnlocked(tables.Resources, &ResourceDefinition::UsedInCustomProduct, GameEvents::IsProductUnlocked);
    return {{CustomCandyRequirementData::IdOf(forcedFactory, forcedResource), 1}};
}

} // namespace grellan
