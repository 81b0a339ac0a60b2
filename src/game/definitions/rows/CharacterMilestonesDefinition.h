/*
 * Ties a character and a job count to as many as three rewards, gathered into a list by Parse.
 */
#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// A character's thanks for a number of jobs.
struct CharacterMilestonesDefinition : IDefinition {
    static constexpr std::string_view Sheet = "CharacterMilestones";

    std::string CharacterId;
    int Milestone = 0;
    // The completed jobs it takes.
    int MilestoneValue = 0;
    std::string Reward1Id;
    int Reward1Amount = 0;
    std::string Reward2Id;
    int Reward2Amount = 0;
    std::string Reward3Id;
    int Reward3Amount = 0;
    FIELDS(CharacterId, Milestone, MilestoneValue, Reward1Id, Reward1Amount, Reward2Id, Reward2Amount, Reward3Id,
           Reward3Amount);

    std::vector<Price> Rewards;

    void Parse(const DefinitionsData&) override
    {
        // Repeats and zero amounts stay, in column order: coins 5, a blank id and coins 3 give two
        // entries, not one of 8.
        Rewards = NamedPrices({{Reward1Id, Reward1Amount}, {Reward2Id, Reward2Amount}, {Reward3Id, Reward3Amount}});
    }
};

} // namespace grellan
