#pragma once

#include "framework/scene/VostrelBehaviour.h"
#include "game/save/records/JobSave.h"

namespace grellan {

struct JobDefinition;

// Makes up every order of the game from the "Jobs" table and the player's progress. Bad rows are errors.
class JobGenerator : public VostrelBehaviour {
    CLASS(JobGenerator, VostrelBehaviour);

public:
    // One-time rows come first, heaviest first; after them the level's rows are drawn by weight.
    std::shared_ptr<JobSave> GenerateRandomJob();
    // A visitor's wish: about as much as the player has of what they have most, or two of their newest product.
    std::shared_ptr<JobSave> GenerateCharacterJob();
    std::vector<Price> GenerateCustomCandyWithoutCondition();

private:
    using Rows = std::vector<const JobDefinition*>;

    void RegisterEvents() override;

    static Rows GetValidJobDefinitions(int level);
    static Rows FilterOneTimeJobs(Rows rows);
    static const JobDefinition& GetWeightedRandomJobDefinition(const Rows& rows);
    static std::shared_ptr<JobSave> GenerateJob(const JobDefinition& row);
    static std::vector<Price> GenerateConditions(const JobDefinition& row);
    static std::vector<Price> GenerateRewards(const JobDefinition& row, const JobSave& job);
    // Whichever is left empty is drawn from what has been unlocked.
    static std::vector<Price> GenerateCustomCandyCondition(std::string forcedResource, std::string forcedFactory);
};

} // namespace grellan
