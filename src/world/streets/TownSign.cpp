/*
 * Turns a tap on the sign into a street selection and a camera move, and raises
 * StreetMilestoneCompleted when the street has a milestone to claim. That check runs after loading
 * and again when a character of this street completes a job.
 */
#include "world/streets/TownSign.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/rows/CharacterDefinition.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"

namespace grellan {

namespace {

constexpr Vec3 InfoPlateOffset{0.3f, 1, 0.3f};

} // namespace

void TownSign::Select()
{
    GameEvents::CityPartSelected(Id);
    GameEvents::CameraMove(Object().Position());
}

Vec3 TownSign::GetInfoPlatePosition() const
{
    return NotificationPosition ? NotificationPosition->Position() : Object().Position() + InfoPlateOffset;
}

void TownSign::CheckClaimableMilestone()
{
    // An unclaimed milestone raises the event again with each further job, so listeners have to
    // cope with repeats.
    if (App::CityManager().HaveCityPartClaimableMilestone(Id))
        GameEvents::StreetMilestoneCompleted(this);
}

void TownSign::OnStarted()
{
    GameEvents::CharacterJobCompleted.Add(this, &Self::OnCharacterJobCompleted);
}

void TownSign::OnCharacterJobCompleted(const Ref<CityCharacter>& character, const std::shared_ptr<CityCharacterSave>&)
{
    if (character->Definition().CityPartId == Id)
        CheckClaimableMilestone();
}

} // namespace grellan
