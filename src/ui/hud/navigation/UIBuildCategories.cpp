/*
 * Connects the three category buttons to the buildings list and keeps their badges. A level-up
 * sets the counts, a click clears that button's badge and opens the list on its category, and
 * closing this window brings the main navigation back.
 */
#include "ui/hud/navigation/UIBuildCategories.h"

#include "framework/GameEvents.h"
#include "game/definitions/Constants.h"
#include "ui/hud/navigation/NewBuildings.h"
#include "ui/hud/navigation/UIBuildingsList.h"
#include "ui/hud/navigation/UINavigation.h"

namespace grellan {

using NewBuildings::SetNewNotification;

void UIBuildCategories::OpenCategory(const std::string& category)
{
    GetWindow<UIBuildingsList>()->ShowCategory(category);
}

void UIBuildCategories::OnStarted()
{
    Bind(*ButtonBuildings, TextNewBuildings, Constants::CategoryBuilding);
    Bind(*ButtonEcolab, TextNewEcolab, Constants::CategoryEcolab);
    Bind(*ButtonDecoration, TextNewExtra, Constants::CategoryDecoration);
    CloseOnClick({ButtonClose});
    GameEvents::PlayerLevelUp.Add(this, &Self::OnPlayerLevelUp);
}

void UIBuildCategories::BeforeClose()
{
    GetUIParent<UINavigation>()->MainNavigation->Open();
}

void UIBuildCategories::Bind(Button& button, const Ref<Text>& badge, const char* category)
{
    SetNewNotification(*badge, 0);
    // The badge reference and the category pointer are captured by copy, because the parameters
    // are gone by the time of a click.
    button.OnClick.Add(this, [this, badge, category] {
        SetNewNotification(*badge, 0);
        OpenCategory(category);
    });
}

void UIBuildCategories::OnPlayerLevelUp()
{
    if (!NewBuildings::AnyListed())
        return;
    SetNewNotification(*TextNewBuildings, NewBuildings::In(Constants::CategoryBuilding));
    // New fields are counted under this category, on top of its own unlocks: 1 building and 2
    // fields show 3.
    SetNewNotification(*TextNewEcolab, NewBuildings::In(Constants::CategoryEcolab) + NewBuildings::Fields());
    SetNewNotification(*TextNewExtra, NewBuildings::In(Constants::CategoryDecoration));
}

} // namespace grellan
