#pragma once

#include "framework/prices/Price.h"

#include <memory>

namespace grellan {

class Sprite;

// A candy of the player's own invention. It has no row in the tables: its id carries the whole recipe, as
// "c;building;shape;ingredient;ingredient;ingredient;name".
struct CustomCandyData {
    static constexpr int IngredientCount = 3;
    static constexpr char DefaultName[] = "Custom candy";

    std::string Building;
    // A position among the factory's shapes.
    int Shape = 0;
    std::vector<std::string> Ingredients;
    std::string Name;

    CustomCandyData() = default;
    // An id that is too short leaves the record empty, with a warning. A bad shape number is an error.
    explicit CustomCandyData(std::string_view source);

    static bool IsStringCustomCandy(std::string_view against);

    // Each of these is an error without exactly three ingredients.
    std::string ToString() const;
    int GetCoinValue() const;
    int GetXpValue() const;
    std::vector<Price> GetRewards() const;
    // Also an error when the factory has no such shape.
    std::shared_ptr<Sprite> CreateIcon() const;

    bool operator==(const CustomCandyData&) const = default;
};

} // namespace grellan
