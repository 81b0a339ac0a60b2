/*
 * Compares the player's level with the LevelFrom of each registered part and locks or unlocks it,
 * after loading and after each claimed level-up.
 */
#include "world/streets/CityPartsManager.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "world/streets/CityPart.h"

namespace grellan {

void CityPartsManager::RegisterEvents()
{
    GameEvents::PlayerLevelUpClaimed.Add(this, &Self::Refresh);
}

void CityPartsManager::Refresh()
{
    const int level = App::Player().GetCurrentLevel();
    // The bound is inclusive: LevelFrom 5 opens at level 5.
    for (const auto& part : _cityParts)
        part->SetIsUnlocked(level >= App::Definitions().GetCityPartDefinition(part->Id).LevelFrom);
}

} // namespace grellan
