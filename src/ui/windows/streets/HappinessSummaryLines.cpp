/*
 * Draws a street's happiness as a face, a bar or a set of characters. The face and the bar choose
 * their look by the last milestone claimed, while the bar's length comes from the happiness
 * gathered. Each Refresh reads the current state and keeps nothing between calls.
 */
#include "ui/windows/streets/HappinessSummaryLines.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"
#include "host/core/Lists.h"
#include "host/core/Strings.h"
#include "ui/windows/jobs/Portraits.h"

namespace grellan {

namespace {

// The last look serves for all further milestones.
const auto& LookFor(const CityPartDefinition& street, const auto& looks)
{
    // With three looks, milestone 1 takes index 1, and milestone 5 is held at index 2. The list
    // needs at least one look.
    return looks.at(std::min(App::CityManager().GetLastClaimedMilestone(street.Id), Count(looks) - 1));
}

} // namespace

void HappinessSummaryLine::Refresh(const CityPartDefinition& street)
{
    Icon->SetSprite(LookFor(street, Icons));
}

void HappinessSummaryLineProgress::Refresh(const CityPartDefinition& street)
{
    const int happiness = App::CityManager().SumCityPartMilestones(street.Id);
    const int full = App::CityManager().GetFullHappiness(street.Id);
    Text->SetText("{0}/{1}", happiness, full);
    Progress->SetValue(InverseLerp(0, full, happiness));
    Progress->FillImage()->SetColor(LookFor(street, ColorFills));
}

void HappinessSummaryCharacter::Refresh()
{
    // A blank id, even one of spaces only, leaves the portrait and slider as they are.
    if (Trim(CharacterId).empty())
        return;
    const auto character = App::CityManager().GetCityCharacter(CharacterId);
    const auto milestones = App::Definitions().GetAllCharacterMilestoneDefinitions(CharacterId);
    // The last row serves as the goal, so the rows must come in ascending order. With a goal of
    // 24, 6 finished jobs fill a quarter.
    const int goal = milestones.empty() ? 0 : milestones.back()->MilestoneValue;
    CharacterIcon->SetSprite(PortraitOf(*character));
    Slider->SetValue(InverseLerp(0, goal, character->JobsCompleted()));
}

void HappinessSummaryLineFull::Refresh()
{
    for (const auto& character : Characters)
        character->Refresh();
}

} // namespace grellan
