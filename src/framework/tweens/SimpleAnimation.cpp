/*
 * Plays short punch tweens on an object's scale or position. Running tweens are completed first,
 * so a punch starts from their end state and quick taps do not pile up.
 */
#include "framework/tweens/SimpleAnimation.h"

#include "host/core/Random.h"
#include "host/tween/Tween.h"

namespace grellan {

namespace {

constexpr float BumpScale = 0.1f;
constexpr float BumpSeconds = 0.22f;
constexpr int BumpVibrato = 3;

constexpr float ShakeDistance = 20;
constexpr float ShakeSeconds = 0.3f;
constexpr int ShakeVibrato = 16;

} // namespace

void SimpleAnimation::Bump(SceneObject& object)
{
    Tween::CompleteAll(object);
    Tween::PunchScale(object, Vec3(BumpScale), BumpSeconds, BumpVibrato);
}

void SimpleAnimation::Bump(const Component& component)
{
    Bump(component.Object());
}

void SimpleAnimation::Invalid(const Component& component)
{
    Tween::CompleteAll(component.Object());
    // An even chance picks the side, so the first push goes 20 units to the left or to the right.
    const float distance = Random::Chance(0.5f) ? -ShakeDistance : ShakeDistance;
    Tween::PunchPosition(component.Object(), Axis::Right * distance, ShakeSeconds, ShakeVibrato);
}

} // namespace grellan
