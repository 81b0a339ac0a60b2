/*
 * Works out the badge counts from the current level's row, which is looked up afresh on each call,
 * so nothing here has to be reset after a level-up.
 */
#include "ui/hud/navigation/NewBuildings.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "host/widgets/Text.h"

namespace grellan {

namespace {

const PlayerLevelDefinition& LevelRow(int offset = 0)
{
    return App::Definitions().GetPlayerLevelDefinition(App::Player().GetCurrentLevel() + offset);
}

} // namespace

int NewBuildings::Fields()
{
    // MaxFieldCount is a total, so the gain is a difference: 6 after 4 gives 2. Level 1 gives 0
    // without asking for a row below it.
    return App::Player().GetCurrentLevel() > 1 ? LevelRow().MaxFieldCount - LevelRow(-1).MaxFieldCount : 0;
}

int NewBuildings::In(std::string_view category)
{
    return static_cast<int>(std::ranges::count_if(LevelRow().UnlockedBuildings, [category](const std::string& id) {
        return App::Definitions().GetBuildingDefinition(id).UiList == category;
    }));
}

bool NewBuildings::AnyListed()
{
    return !LevelRow().UnlockedBuildings.empty();
}

void NewBuildings::SetNewNotification(Text& text, int count)
{
    text.Object().Parent()->SetActive(count > 0);
    text.SetText(count);
}

} // namespace grellan
