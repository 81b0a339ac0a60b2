/*
 * Drives two kinds of character gallery through ShowPortrait. One scales the picture up and then
 * loops a breathing motion, with a single tween handle for both stages; the other switches faces
 * and plays effects on request.
 */
#include "ui/windows/jobs/UICharacters.h"

#include "game/economy/jobs/CityCharacter.h"
#include "host/animation/Animator.h"
#include "host/render/ParticleSystem.h"
#include "ui/windows/jobs/Portraits.h"

namespace grellan {

namespace {

constexpr float PopSeconds = 0.5f;
constexpr Vec3 Breath{0.99f, 1.03f, 1};
constexpr float BreathSeconds = 1.1f;

} // namespace

void UICharacters::DisplayCharacter(const CityCharacter& character)
{
    // The breathing loops forever, so it has to be stopped before another picture takes over.
    KillTween();
    SceneObject& picture = ShowPortrait(Object(), character, character.GetHappyNeutralSad());
    picture.SetLocalScale(0);
    _tween = Tween::Scale(picture, 1, PopSeconds).WithEase(Ease::OutBack);
    // Breathe stores its loop in the same handle, so KillTween reaches whichever stage is running.
    _tween.OnComplete({this, [this, &picture] { Breathe(picture); }});
}

void UICharacters::Breathe(SceneObject& picture)
{
    _tween = Tween::Scale(picture, Breath, BreathSeconds).WithEase(Ease::InOutSine).Looped(Tween::Forever, Loop::Yoyo);
}

void UICharacters2::SetFaceHappy(const CityCharacter& character)
{
    ShowPortrait(Object(), character, CharacterMentalState::Happy);
}

void UICharacters2::SetFaceCurrent(const CityCharacter& character)
{
    ShowPortrait(Object(), character, character.GetHappyNeutralSad());
}

void UICharacters2::PlayAnimation()
{
    characters->Play(characters->CurrentState());
}

void UICharacters2::PlayParticleSystem()
{
    particleSystem->Play();
}

} // namespace grellan
