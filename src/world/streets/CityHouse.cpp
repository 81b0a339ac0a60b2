/*
 * Passes a tap on the house to the character whose id it carries.
 */
#include "world/streets/CityHouse.h"

#include "framework/App.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"

namespace grellan {

void CityHouse::Select()
{
    App::CityManager().GetCityCharacter(CharacterId)->Select();
}

} // namespace grellan
