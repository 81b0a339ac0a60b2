#pragma once

#include "host/scene/Component.h"

namespace grellan {

class CityCharacter;
class Sprite;
enum class CharacterMentalState;

// The character's picture in their present mood.
std::shared_ptr<Sprite> PortraitOf(const CityCharacter& character);

// The name of a mood's picture in a gallery: a child for each character, each with a child for each mood.
std::string_view GetStateId(CharacterMentalState mood);
// Shows one picture of a gallery, and answers its character's object.
SceneObject& ShowPortrait(SceneObject& gallery, const CityCharacter& character, CharacterMentalState mood);

// Shows the child of that name, which must exist, and hides the others.
SceneObject& ShowOnlyChild(SceneObject& parent, std::string_view name);

} // namespace grellan
