/*
 * Fills one street's entry from its definition and the player's level, and shows it as locked or
 * unlocked. The name, face, bar and gift are refreshed in either state. A tap closes the summary
 * and opens the job list.
 */
#include "ui/windows/streets/HappinessSummaryStreet.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "ui/windows/jobs/UIWindowJobList.h"
#include "ui/windows/streets/UIWindowHappinessSummary.h"

namespace grellan {

namespace {

constexpr float LockedAlpha = 0.6f;

} // namespace

void HappinessSummaryStreet::Refresh()
{
    const CityPartDefinition& street = App::Definitions().GetCityPartDefinition(CityPartId);
    GiftMilestone->Refresh();
    TextName->SetText(street.Name);
    Line->Refresh(street);
    Progress->Refresh(street);
    // The starting level itself counts as unlocked: with LevelFrom 5, level 4 is locked and level
    // 5 is not.
    if (App::Player().GetCurrentLevel() < street.LevelFrom)
        SetLocked();
    else
        SetUnlocked();
}

void HappinessSummaryStreet::SetLocked()
{
    CanvasFade->SetAlpha(LockedAlpha);
    ShowElements(Locked);
    HideElements(Unlocked);
}

void HappinessSummaryStreet::SetUnlocked()
{
    CanvasFade->SetAlpha(1);
    ShowElements(Unlocked);
    HideElements(Locked);
}

void HappinessSummaryStreet::OnStreetClick()
{
    GetUIParent<UIWindowHappinessSummary>()->Close();
    GetWindow<UIWindowJobList>()->Open();
}

} // namespace grellan
