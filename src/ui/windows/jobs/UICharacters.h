#pragma once

#include "host/tween/Tween.h"
#include "ui/framework/UIBase.h"

namespace grellan {

class Animator;
class CityCharacter;
class ParticleSystem;

// A gallery of the townspeople, in which one pops up and breathes.
class UICharacters : public UIBase {
    CLASS(UICharacters, UIBase);

public:
    void DisplayCharacter(const CityCharacter& character);
    void KillTween() { _tween.Rewind(); }

private:
    void Breathe(SceneObject& picture);

    Tween _tween;
};

// A gallery that a scene's own bindings can make cheer.
class UICharacters2 : public UIBase {
    CLASS(UICharacters2, UIBase);

public:
    Ref<Animator> characters;
    Ref<ParticleSystem> particleSystem;
    FIELDS(characters, particleSystem);

    void SetFaceHappy(const CityCharacter& character);
    void SetFaceCurrent(const CityCharacter& character);
    void PlayAnimation();
    void PlayParticleSystem();
    ACTIONS(PlayAnimation, PlayParticleSystem);
};

} // namespace grellan
