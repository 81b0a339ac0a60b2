/*
 * Runs the factories: empties shelves, queues the products that the plan asks for, adds places,
 * pays for speed and invents custom candies. An errand handles one factory per call and starts by
 * visiting it, and the helpers then work in the windows that are open. Recipes are dragged from
 * the slot that RecipeSlot finds, and Achieve waits until the game's state shows the deed.
 */
#include "drive/autoplay/Errands.h"

#include "game/economy/candy/CustomCandyData.h"
#include "ui/production/UIProductSlot.h"

namespace grellan::Errands {

namespace {

constexpr int RecipesPerFactory = 3;
// The window sells no more, also when one of them came with the beginner's pack.
constexpr int MostPlacesByUpgrade = 5;
// Gems are for the shop first.
constexpr int GemsKeptFromHurrying = 60;
// Quickly had, for the rest of a recipe
constexpr std::array Fillers{"Sugar", "Strawberry", "Milk"};

bool CanCollect(const BuildingBehaviour& factory)
{
    return factory.HaveProductInShelf() && Town::HasRoomFor(1);
}

const ProductDefinition* NextOrder(const BuildingBehaviour& factory, const Plan& plan)
{
    // A full queue gets no order, even if the plan has work for it.
    if (factory.BuildingData->UsedSlotsCount() >= factory.BuildingData->SlotsCount())
        return nullptr;
    const auto work = plan.WorkFor(factory.Save().DefId);
    return work.empty() ? nullptr : work.front();
}

SceneObject& RecipeSlot(Hands& hands, std::string_view window, const std::string& product)
{
    for (const auto& slot : hands.Find(window).GetComponentsInChildren<UIProductSlot>()) {
        if (!slot->IsEmpty() && slot->ProductDefinition().ProductId == product)
            return slot->Object();
    }
    throw Slip("{} does not list {}", window, product);
}

void Collect(Hands& hands, const BuildingBehaviour& factory)
{
    // Taken before the tap, because the front of the shelf is no longer this item afterwards.
    const auto product = factory.Save().Shelf.front();
    hands.Tap("Shelf_" + product->ProductId);
    hands.Achieve("products collected", [&] { return !Contains(factory.Save().Shelf, product); });
}

void Order(Hands& hands, const BuildingBehaviour& factory, const ProductDefinition& product)
{
    const int used = factory.BuildingData->UsedSlotsCount();
    hands.PickUp(RecipeSlot(hands, "FactoryWindow", product.ProductId));
    hands.MoveTo("FactoryWindow/Place1");
    hands.LetGo();
    const bool isCustom = product.ProductId.starts_with(Constants::CustomCandyPrefix);
    hands.Achieve(isCustom ? "custom candies ordered" : "products ordered",
                  [&] { return factory.BuildingData->UsedSlotsCount() > used; });
}

void Forget(Hands& hands, const BuildingBehaviour& factory, const std::string& candy)
{
    hands.PickUp(RecipeSlot(hands, "FactoryWindow", candy));
    hands.MoveTo("FactoryWindow/Place1");
    hands.MoveTo("FactoryWindow/Trash");
    hands.LetGo();
    hands.Achieve("recipes thrown away", [&] { return !Contains(factory.Save().CustomCandies, candy); });
}

void Design(Hands& hands, const BuildingBehaviour& factory, const std::string& ingredient)
{
    const int known = Count(factory.Save().CustomCandies);
    // The wanted ingredient goes first, so the cut to IngredientCount does not drop it, and the
    // filter keeps it from appearing twice. Milk gives Milk, Sugar, Strawberry; an ingredient
    // outside the fillers gives four parts before the cut.
    std::vector parts{ingredient};
    std::ranges::copy_if(Fillers, std::back_inserter(parts), [&](const char* filler) { return filler != ingredient; });
    parts.resize(CustomCandyData::IngredientCount);

    hands.Tap("ProductButtonCustomEmpty");
    hands.Tap("CandyCreate");
    for (const std::string& part : parts) {
        hands.Settle();
        hands.PickUp(RecipeSlot(hands, "CustomCandyWindow", part));
        hands.MoveTo("CandyPot");
        hands.LetGo();
    }
    hands.Tap("CandyShape");
    hands.Tap("CandyName");
    hands.Type(ingredient + " Dream");
    hands.Tap("CandyConfirm");
    hands.Achieve("candies invented", [&] { return Count(factory.Save().CustomCandies) > known; });
}

} // namespace

bool RunFactory(Hands& hands)
{
    const Plan plan;
    for (const auto& factory : Town::Factories()) {
        // A factory with nothing to collect or order is passed over without a visit, so an idle
        // round costs no gestures here.
        if (!CanCollect(*factory) && !NextOrder(*factory, plan))
            continue;
        hands.Visit(factory->Object());
        for (; CanCollect(*factory); hands.Settle())
            Collect(hands, *factory);
        // The plan is made anew for each order, since collecting and the order just placed change
        // what is still needed.
        for (; const auto* product = NextOrder(*factory, Plan()); hands.Settle())
            Order(hands, *factory, *product);
        return true;
    }
    return false;
}

bool UpgradeFactory(Hands& hands)
{
    Town::Buildings factories = Town::Factories();
    // Lowest level first, so that upgrades spread over the factories; the stable sort keeps the
    // given order among equals.
    std::ranges::stable_sort(factories, {}, [](const auto& factory) { return factory->Save().Level; });
    for (const auto& factory : factories) {
        const auto* next = Town::NextUpgrade(*factory);
        if (!next || factory->BuildingData->SlotsCount() >= MostPlacesByUpgrade || !Town::CanAfford(next->Cost))
            continue;
        hands.Visit(factory->Object());
        hands.Tap("ButtonAddPlace");
        hands.Tap("UpgradeWindow/ButtonUpgrade");
        hands.Achieve("factory upgrades", [&] { return factory->Save().Level == next->Level; });
        return true;
    }
    return false;
}

bool HurryFactory(Hands& hands)
{
    for (const auto& factory : Town::Factories()) {
        const int gems = Town::Held(Constants::Gem);
        const int price = factory->BuildingData->GetSpeedupCost();
        // With 70 gems, a price of 10 leaves 60 and is paid, while 12 would leave 58 and is not.
        // Prices of 1 or less are passed over.
        if (price <= 1 || gems - price < GemsKeptFromHurrying)
            continue;
        hands.Visit(factory->Object());
        hands.Tap("ProductionSpeedupButton");
        hands.Achieve("speed-ups", [&] { return Town::Held(Constants::Gem) < gems; });
        return true;
    }
    return false;
}

bool InventCandy(Hands& hands)
{
    const Plan plan;
    for (const CustomCandyRequirementData& wish : plan.MissingRecipes()) {
        const auto factory = Town::Building(wish.Building);
        // Must be a copy: unused points into it, and Forget still compares that name after the
        // factory's own list has lost it.
        const std::vector<std::string> recipes = factory->Save().CustomCandies;
        const auto unused = std::ranges::find_if(recipes, [&](const auto& candy) { return !plan.UsesRecipe(candy); });
        const bool isFull = Count(recipes) >= RecipesPerFactory;
        // All the recipes are in use, so none can make way for this wish; the next wish may
        // concern another factory.
        if (isFull && unused == recipes.end())
            continue;
        hands.Visit(factory->Object());
        if (isFull)
            Forget(hands, *factory, *unused);
        Design(hands, *factory, wish.RequiredResource);
        return true;
    }
    return false;
}

} // namespace grellan::Errands
