/*
 * Keeps the bubble at its character's pivot on each Tick and passes taps on to that character, so
 * SetData must come first.
 */
#include "world/streets/bubbles/UICharacterWorldInfo.h"

#include "game/economy/jobs/CityCharacter.h"

namespace grellan {

void UICharacterWorldInfo::SelectCharacter()
{
    _cityCharacter->Select();
}

void UICharacterWorldInfo::FollowCharacter()
{
    RefreshPositionTo(_cityCharacter->InfoBubblePivot->Position() + PositionOffset);
}

} // namespace grellan
