/*
 * Builds a recipe's input and output price lists, and works out what a custom candy is worth from
 * the code that names it. Both public getters pass a member pointer to one helper, which looks up
 * each ingredient as a product and sums the chosen value.
 */
#include "game/definitions/rows/ProductDefinition.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/candy/CustomCandyData.h"
#include "host/core/Logger.h"
#include "host/core/Strings.h"

namespace grellan {

namespace {

constexpr int CustomCandyBonus = 11;
constexpr std::size_t FirstIngredientPiece = 3;
constexpr std::size_t IngredientCount = CustomCandyData::IngredientCount;

int CustomCandyValue(std::string_view customCode, int ProductDefinition::*value)
{
    const auto pieces = Split(customCode, ';');
    // Guards the subspan below, which must not reach past the end. A code that is too short is
    // worth 0, without even the bonus.
    if (pieces.size() < FirstIngredientPiece + IngredientCount) {
        Logger::Warning("Custom candy broken batch");
        return 0;
    }
    // Ingredients worth 5, 7 and 9 give 11 + 21 = 32.
    int sum = CustomCandyBonus;
    for (const std::string& ingredient : std::span(pieces).subspan(FirstIngredientPiece, IngredientCount))
        sum = SaturatingAdd(sum, App::Definitions().GetProductDefinition(ingredient).*value);
    return sum;
}

} // namespace

int ProductDefinition::GetCustomCandyXPValue(std::string_view customCode)
{
    return CustomCandyValue(customCode, &ProductDefinition::XpValue);
}

int ProductDefinition::GetCustomCandyCoinValue(std::string_view customCode)
{
    return CustomCandyValue(customCode, &ProductDefinition::CoinValue);
}

void ProductDefinition::Parse(const DefinitionsData&)
{
    OutputPriceList = MergedPrices({{ProductId, ProductAmount}});
    InputPriceList = MergedPrices({{InputResource1Id, InputResource1Amount},
                                   {InputResource2Id, InputResource2Amount},
                                   {InputResource3Id, InputResource3Amount}});
}

} // namespace grellan
