#pragma once

#include "drive/autoplay/Town.h"
#include "game/economy/candy/CustomCandyRequirementData.h"

#include <map>

namespace grellan {

// What is left to make, worked out afresh from the town: first for the open orders, then to have in stock.
class Plan {
public:
    // One go at a recipe.
    struct Step {
        const ProductDefinition* product;
        // Its inputs are in the storage, and nothing more urgent needs them.
        bool isReady;
        bool isOrdered;
    };

    Plan();

    // The ready steps at a kind of building, the most urgent first.
    std::vector<const ProductDefinition*> WorkFor(std::string_view building) const;
    // How many goes at it the orders wait for.
    int Shortfall(std::string_view product) const;
    // How many are held beyond what the orders take, and beyond what is worth having in stock as well.
    int Unordered(const std::string& product) const;
    int Surplus(const std::string& product) const;

    // Wishes for custom candy that no recipe answers yet
    const std::vector<CustomCandyRequirementData>& MissingRecipes() const { return _missingRecipes; }
    bool UsesRecipe(const std::string& candy) const { return Contains(_usedRecipes, candy); }

    static bool CanBeMade(const std::string& wish);

private:
    using Amounts = std::map<std::string, int, std::less<>>;

    void TakeStock();
    void PlanOrders();
    void PlanStock();
    void Want(const Price& wish);
    // True when one is in the storage.
    bool Reserve(const std::string& product);

    Amounts _held, _underWay, _unordered;
    std::vector<Step> _steps;
    std::vector<CustomCandyRequirementData> _missingRecipes;
    std::vector<std::string> _usedRecipes;
    int _reserved = 0;
    bool _isPlanningOrders = true;
};

} // namespace grellan
