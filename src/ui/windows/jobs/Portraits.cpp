/*
 * Picks character pictures, either as a sprite built from an asset path or by switching children
 * of a gallery object. The gallery is searched twice, first for the character and then for the
 * mood inside it.
 */
#include "ui/windows/jobs/Portraits.h"

#include "framework/App.h"
#include "framework/scene/Assets.h"
#include "game/definitions/rows/CharacterDefinition.h"
#include "game/economy/jobs/CityCharacter.h"
#include "host/core/Lists.h"

namespace grellan {

std::shared_ptr<Sprite> PortraitOf(const CityCharacter& character)
{
    return App::Assets().GetSpriteAsset("UI/Characters/" + character.GetHappinessIconPath());
}

std::string_view GetStateId(CharacterMentalState mood)
{
    // Value 0 gives Sad and 2 gives Happy; a value beyond the array makes at() throw.
    return std::array{"Sad", "Neutral", "Happy"}.at(static_cast<std::size_t>(mood));
}

SceneObject& ShowPortrait(SceneObject& gallery, const CityCharacter& character, CharacterMentalState mood)
{
    SceneObject& moods = ShowOnlyChild(gallery, character.Definition().BigPrefab);
    ShowOnlyChild(moods, GetStateId(mood));
    return moods;
}

SceneObject& ShowOnlyChild(SceneObject& parent, std::string_view name)
{
    const auto children = parent.Children();
    const auto* shown = FindBy(children, &SceneObject::Name, name);
    // The check precedes any switching, so a missing name leaves the gallery unchanged.
    if (!shown)
        throw Error("{} has no child {}", parent.Path(), name);
    for (const auto& child : children)
        child->SetActive(child == *shown);
    return **shown;
}

} // namespace grellan
