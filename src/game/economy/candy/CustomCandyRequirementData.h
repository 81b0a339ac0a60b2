#pragma once

#include <string>
#include <vector>

namespace grellan {

// A wish for any custom candy of one factory with one ingredient in it, written "d;building;ingredient".
struct CustomCandyRequirementData {
    std::string Building;
    std::string RequiredResource;
    int RequiredAmount = 1;

    CustomCandyRequirementData() = default;
    explicit CustomCandyRequirementData(std::string_view source);

    static bool IsStringCustomCandyRequirement(std::string_view against);
    static std::string IdOf(std::string_view building, std::string_view ingredient);

    bool IsEligibleCustomCandy(std::string_view resource) const;
    // How many the player holds.
    int CountEligibleCandies() const;
    // The factory's recipes, then whatever else was ever held. Nothing while the factory is not built.
    std::vector<std::string> GetEligibleCandies() const;
};

} // namespace grellan
