/*
 * Turns a wish for a custom candy into a test that the ids of held or known candies can be matched
 * against. The constructor and IdOf are the two directions of one text format, so a change to the
 * order of pieces has to be made in both. Counting and listing share that single test, but draw on
 * different sources: the count reads current resources, the list reads recipes and saved keys.
 */
#include "game/economy/candy/CustomCandyRequirementData.h"

#include "framework/App.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/candy/CustomCandyData.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "host/core/Strings.h"

namespace grellan {

namespace {

enum RequestPiece { AskedBuildingPiece = 1, AskedIngredientPiece };

} // namespace

CustomCandyRequirementData::CustomCandyRequirementData(std::string_view source)
{
    const auto pieces = Split(source, ';');
    // Checking the later index covers the earlier one as well. The leading "d" is skipped unread.
    if (!HasIndex(pieces, AskedIngredientPiece))
        throw Error("The custom candy request {} needs a building and an ingredient", source);
    Building = pieces[AskedBuildingPiece];
    RequiredResource = pieces[AskedIngredientPiece];
}

bool CustomCandyRequirementData::IsStringCustomCandyRequirement(std::string_view against)
{
    return against.starts_with("d;");
}

std::string CustomCandyRequirementData::IdOf(std::string_view building, std::string_view ingredient)
{
    return fmt::format("d;{};{}", building, ingredient);
}

bool CustomCandyRequirementData::IsEligibleCustomCandy(std::string_view resource) const
{
    // The semicolons on both sides force a whole-piece match: "milk" is found in
    // "c;dairy;0;milk;nut;nut;Bar" but not when the piece is "milkshake".
    const auto names = [&](const std::string& piece) { return resource.find(";" + piece + ";") != resource.npos; };
    return CustomCandyData::IsStringCustomCandy(resource) && names(Building) && names(RequiredResource);
}

int CustomCandyRequirementData::CountEligibleCandies() const
{
    int count = 0;
    for (const Price& held : App::Resources().GetResources()) {
        if (IsEligibleCustomCandy(held.Resource))
            count = SaturatingAdd(count, held.Amount);
    }
    return count;
}

std::vector<std::string> CustomCandyRequirementData::GetEligibleCandies() const
{
    const SaveData& save = App::CurrentSaveData();
    const auto kindOf = [](const auto& building) { return building->BuildingSave.DefId; };
    const auto* factory = FindBy(save.Buildings, kindOf, Building);
    if (!factory)
        return {};

    std::vector<std::string> candies;
    // as_const gives both addresses the same pointer type, which the braced list needs.
    for (const auto* ids : {&std::as_const((*factory)->BuildingSave.CustomCandies), &save.ResourcesData.Keys}) {
        for (const std::string& id : *ids) {
            if (IsEligibleCustomCandy(id) && !Contains(candies, id))
                candies.push_back(id);
        }
    }
    return candies;
}

} // namespace grellan
