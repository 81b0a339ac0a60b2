/*
 * Works out what to produce by playing through the town's needs on paper. TakeStock fills two
 * ledgers, goods held and goods under way; Want and Reserve then draw on them, and whatever
 * neither can supply becomes a step. Orders draw first and stock afterwards, so the sequence of
 * _steps is also the order of urgency. The constructor does all the work, and the queries only
 * read its results, so a plan goes stale as soon as the town changes.
 */
#include "drive/autoplay/Plan.h"

#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/Storage.h"

namespace grellan {

namespace {

using Request = CustomCandyRequirementData;

// Of the storage; the rest is left for the harvest and the shelves.
constexpr float StockShare = 0.9f;
// Passes over the product list. At most this asks for 8 of a made product and, at two a pass, 16
// of a raw one.
constexpr int DeepestStock = 8;
// Crops and milk go into many recipes.
constexpr int RawPerProduct = 2;

int AmountIn(const auto& amounts, const std::string& product)
{
    // Looked up with find, as the ledgers are const here and a missing product simply counts as
    // none.
    const auto found = amounts.find(product);
    return found == amounts.end() ? 0 : found->second;
}

// What it is worth of all that an order still lacks.
int ValueMissing(const std::vector<Price>& order)
{
    // With 2 held of 5 wanted at a coin value of 10, the order lacks 30. Wishes for custom candy
    // add nothing, because they name a requirement and not a product with a recipe.
    int value = 0;
    for (const Price& wish : order) {
        if (!Request::IsStringCustomCandyRequirement(wish.Resource))
            value += std::max(0, wish.Amount - Town::Held(wish.Resource)) * Town::Recipe(wish.Resource).CoinValue;
    }
    return value;
}

// The candy at hand, or else a recipe of the factory's.
std::optional<std::string> CandyFor(const Request& request, int amount)
{
    // The building is taken for granted: Want is reached only with wishes that passed CanBeMade,
    // which checks for it. Among candies that will do, the one held most wins, and a tie keeps the
    // earlier.
    const auto& recipes = Town::Building(request.Building)->Save().CustomCandies;
    std::optional<std::string> best;
    for (const std::string& candy : request.GetEligibleCandies()) {
        const bool willDo = Contains(recipes, candy) || Town::Held(candy) >= amount;
        if (willDo && (!best || Town::Held(candy) > Town::Held(*best)))
            best = candy;
    }
    return best;
}

// Both ends of a job's level range count, and one-time jobs do not.
bool IsAskedFor(const ProductDefinition& product)
{
    return std::ranges::any_of(Town::Tables().Jobs, [&](const JobDefinition& job) {
        return !job.OneTime && job.LevelFrom <= Town::Level() && Town::Level() <= job.LevelTo &&
               Contains(job.Resources, product.ProductId);
    });
}

} // namespace

// The order matters. _unordered has to be copied after the orders have drawn on _held and before
// the stock does, and the flag must drop in between so that Shortfall leaves out steps made for
// stock.
Plan::Plan()
{
    TakeStock();
    PlanOrders();
    _unordered = _held;
    _isPlanningOrders = false;
    PlanStock();
}

std::vector<const ProductDefinition*> Plan::WorkFor(std::string_view building) const
{
    std::vector<const ProductDefinition*> work;
    // A product appears once for each ready step, so the same one may come several times.
    for (const Step& step : _steps) {
        if (step.isReady && step.product->BuildingId == building)
            work.push_back(step.product);
    }
    return work;
}

// Counts goes and not pieces, including those whose inputs are still missing and those that only
// make an input for something ordered.
int Plan::Shortfall(std::string_view product) const
{
    return static_cast<int>(std::ranges::count_if(
        _steps, [&](const Step& step) { return step.isOrdered && step.product->ProductId == product; }));
}

int Plan::Unordered(const std::string& product) const
{
    return AmountIn(_unordered, product);
}

int Plan::Surplus(const std::string& product) const
{
    return AmountIn(_held, product);
}

// Follows the recipe down through its inputs and ends at products that have none. A recipe without
// a building needs only its inputs; a building still under construction counts as lacking.
bool Plan::CanBeMade(const std::string& wish)
{
    if (Request::IsStringCustomCandyRequirement(wish)) {
        const Request request(wish);
        return Town::Building(request.Building) && CanBeMade(request.RequiredResource);
    }
    const ProductDefinition& recipe = Town::Recipe(wish);
    return (recipe.BuildingId.empty() || Town::Building(recipe.BuildingId)) &&
           std::ranges::all_of(recipe.InputPriceList, CanBeMade, &Price::Resource);
}

void Plan::TakeStock()
{
    const ResourcesData& held = Town::Saved().ResourcesData;
    for (int i = 0; i < Count(held.Keys); ++i)
        _held[held.Keys[i]] = held.Amounts[i];

    // Adds the whole yield of a go, so a queued recipe that gives 3 puts 3 under way. Finished
    // goods on the shelf count here too, because they are not in the storage yet.
    const auto expect = [&](const ProductSave& product) {
        _underWay[product.ProductId] += product.ProductDefinition().ProductAmount;
    };
    for (const auto& building : Town::Saved().Buildings) {
        const BuildingSave& save = building->BuildingSave;
        for (const auto* list : {&save.Queue, &save.Shelf}) {
            for (const auto& product : *list)
                expect(*product);
        }
        if (building->IsProducing())
            expect(save.Production.front()->Product);
    }
}

void Plan::PlanOrders()
{
    std::vector<std::vector<Price>> orders;
    for (const auto& character : Town::Saved().Characters) {
        if (character->JobSave && !character->JobSave->IsCompleted)
            orders.push_back(character->JobSave->Conditions);
    }
    if (const auto& visit = Town::Saved().CharacterInFactorySave; visit.JobSave && !visit.CharacterId.empty())
        orders.push_back(visit.JobSave->Conditions);
    // Orders that lack the least value draw first, so goods go where they finish something
    // soonest. The vendor's quests are added after the sort to keep them last.
    std::ranges::stable_sort(orders, {}, ValueMissing);

    // The vendor pays no experience, and waits all day.
    for (const auto& quest : Town::Saved().VendorSave.Quests) {
        if (!quest->IsCompleted)
            orders.push_back(quest->Conditions);
    }
    for (const auto& order : orders) {
        // One wish that cannot be made rules out the whole order, or it would tie up goods and
        // work for something that can't be delivered.
        if (std::ranges::all_of(order, CanBeMade, &Price::Resource))
            std::ranges::for_each(order, [&](const Price& wish) { Want(wish); });
    }
}

// One of everything, the newest first; then a second of everything, until the storage would be too full.
void Plan::PlanStock()
{
    auto products = App::PlayerUnlockBehaviour().UnlockedProducts();
    std::ranges::reverse(products);
    const auto isRaw = [](const ProductDefinition* product) { return product->InputPriceList.Prices().empty(); };
    std::erase_if(products, [&](const auto* product) {
        return !CanBeMade(product->ProductId) || !(isRaw(product) || IsAskedFor(*product));
    });

    // With a limit of 50, planning stops at 45. _reserved also includes units and inputs reserved
    // for orders, so large orders leave less for stock. The limit is tested before each product,
    // so the last one may overshoot it.
    const int room = RoundToInt(StockShare * static_cast<float>(Storage::Limit()));
    for (int depth = 0; depth < DeepestStock; ++depth) {
        for (const ProductDefinition* product : products) {
            if (_reserved >= room)
                return;
            Want({product->ProductId, isRaw(product) ? RawPerProduct : 1});
        }
    }
}

void Plan::Want(const Price& wish)
{
    std::optional<std::string> product = wish.Resource;
    if (Request::IsStringCustomCandyRequirement(wish.Resource)) {
        const Request request(wish.Resource);
        product = CandyFor(request, wish.Amount);
        // Without a suitable candy nothing is reserved; the wish is only noted for MissingRecipes.
        if (!product)
            return _missingRecipes.push_back(request);
    }
    if (product->starts_with(Constants::CustomCandyPrefix))
        _usedRecipes.push_back(*product);
    for (int i = 0; i < wish.Amount; ++i)
        Reserve(*product);
}

// Claims one unit, from the storage if possible, then from what is under way, and otherwise by
// planning a go and claiming its inputs in turn. Only a unit from the storage gives true, so a
// step that waits for anything unfinished is not ready. Say 3 are wanted, 1 is held, 1 is under
// way and a go yields 2: the third unit adds a step and leaves 1 under way for the next claim.
bool Plan::Reserve(const std::string& product)
{
    const auto take = [&](Amounts& amounts) {
        if (amounts[product] <= 0)
            return false;
        --amounts[product];
        return true;
    };
    ++_reserved;
    if (take(_held))
        return true;
    if (take(_underWay))
        return false;

    const ProductDefinition& recipe = Town::Recipe(product);
    bool isReady = true;
    for (const Price& input : recipe.InputPriceList) {
        // The &= calls Reserve even after an input has failed; && would skip the rest and leave
        // them unclaimed and unplanned.
        for (int i = 0; i < input.Amount; ++i)
            isReady &= Reserve(input.Resource);
    }
    // Added after its inputs have been reserved, so the steps that make them stand earlier in the
    // list.
    _steps.push_back({&recipe, isReady, _isPlanningOrders});
    _underWay[product] += recipe.ProductAmount - 1;
    return false;
}

} // namespace grellan
