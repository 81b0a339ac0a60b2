/*
 * Turns a custom candy into one line of text and back, and derives its worth and icon from its
 * recipe. The text holds a prefix, the building, the shape number, three ingredients and the name,
 * parted by semicolons. Worth and icon are not stored but worked out at each call.
 */
#include "game/economy/candy/CustomCandyData.h"

#include "framework/App.h"
#include "framework/Log.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/CustomCandyShape.h"
#include "host/core/Lists.h"
#include "host/core/Strings.h"
#include "host/widgets/Sprite.h"
#include "world/candy/CustomProductIcon.h"

namespace grellan {

namespace {

// Positions in the split text: shape 2, ingredients 3 to 5, name 6. They must match the order in
// ToString.
enum Piece { BuildingPiece = 1, ShapePiece, FirstIngredientPiece, NamePiece = 6 };

const std::vector<std::string>& RecipeOf(const CustomCandyData& candy)
{
    // ToString and CreateIcon index three entries, so a recipe of the wrong length stops here
    // instead of being read out of bounds.
    if (Count(candy.Ingredients) != CustomCandyData::IngredientCount)
        throw Error("A custom candy needs {} ingredients, not {}", CustomCandyData::IngredientCount,
                    candy.Ingredients.size());
    return candy.Ingredients;
}

int SumOverIngredients(const CustomCandyData& candy, int ProductDefinition::*value)
{
    int sum = 0;
    // Values of 10, 20 and 5 give 35; a sum too large for int stays at the limit instead of
    // overflowing.
    for (const std::string& ingredient : RecipeOf(candy))
        sum = SaturatingAdd(sum, App::Definitions().GetProductDefinition(ingredient).*value);
    return sum;
}

} // namespace

CustomCandyData::CustomCandyData(std::string_view source)
{
    const auto pieces = Split(source, ';');
    if (!HasIndex(pieces, NamePiece)) {
        Log::Warning("Custom candy broken batch");
        return;
    }
    const auto shape = ParseNumber<int>(pieces[ShapePiece]);
    // Refuses only unreadable or negative numbers; whether the building has such a shape is
    // checked by CustomCandyShape::Of when the icon is made.
    if (!shape || *shape < 0)
        throw Error("The custom candy {} has a bad shape number", source);

    Building = pieces[BuildingPiece];
    Shape = *shape;
    Ingredients.assign(pieces.begin() + FirstIngredientPiece, pieces.begin() + NamePiece);
    Name = pieces[NamePiece];
}

bool CustomCandyData::IsStringCustomCandy(std::string_view against)
{
    return against.starts_with(Constants::CustomCandyPrefix);
}

std::string CustomCandyData::ToString() const
{
    const auto& recipe = RecipeOf(*this);
    return fmt::format("c;{0};{1};{2};{3};{4};{5}", Building, Shape, recipe[0], recipe[1], recipe[2], Name);
}

int CustomCandyData::GetCoinValue() const
{
    return SumOverIngredients(*this, &ProductDefinition::CoinValue);
}

int CustomCandyData::GetXpValue() const
{
    return SumOverIngredients(*this, &ProductDefinition::XpValue);
}

std::vector<Price> CustomCandyData::GetRewards() const
{
    return {{Constants::Xp, GetXpValue()}, {Constants::Coin, GetCoinValue()}};
}

std::shared_ptr<Sprite> CustomCandyData::CreateIcon() const
{
    const auto& recipe = RecipeOf(*this);
    const std::string& shapeName = CustomCandyShape::Of(Building, Shape).ShapeTemplate->Name();
    return std::make_shared<Sprite>(
        CustomProductIcon::MakeCustomProductIcon(shapeName, recipe[0], recipe[1], recipe[2]));
}

} // namespace grellan
