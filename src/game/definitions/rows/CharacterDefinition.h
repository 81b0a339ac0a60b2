#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// One of the townspeople.
struct CharacterDefinition : IDefinition {
    static constexpr std::string_view Sheet = "Characters";

    std::string Id;
    int LevelFrom = 0;
    int CityOrder = 0;
    std::string CityPartId;
    std::string IconSad, IconNeutral, IconHappy;
    std::string BigPrefab;
    // How many of its jobs count toward the happiness of its street.
    int JobCount = 0;
    std::string JobText1, JobText2, JobText3, JobText4;
    FIELDS(Id, LevelFrom, CityOrder, CityPartId, IconSad, IconNeutral, IconHappy, BigPrefab, JobCount, JobText1,
           JobText2, JobText3, JobText4);

    std::vector<std::string> JobTexts;

    void Parse(const DefinitionsData&) override { JobTexts = NonEmptyTexts({JobText1, JobText2, JobText3, JobText4}); }
};

} // namespace grellan
