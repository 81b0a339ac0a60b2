/*
 * Creates motions, hands them to the run's MotionList and steers them through weak handles.
 * Settings and endings go through Change, which does nothing once the motion is gone and returns
 * the handle for chaining. A sequence grows by taking a motion out of that list and owning it from
 * then on. The calls for a whole target go through the list's motions of that target instead.
 */
#include "host/tween/Tween.h"

#include "host/core/Error.h"
#include "host/core/Run.h"
#include "host/scene/Component.h"
#include "host/tween/MotionList.h"
#include "host/tween/SequenceMotion.h"
#include "host/tween/ValueMotion.h"

namespace grellan {

namespace {

template <class T>
struct Accessors {
    std::function<T()> Get;
    std::function<void(T)> Set;
};

// Using a plain tween as a sequence ends here, with an exception.
SequenceMotion& AsSequence(Motion& motion)
{
    if (auto* sequence = dynamic_cast<SequenceMotion*>(&motion))
        return *sequence;
    throw Error("Only a sequence of tweens has steps");
}

void ForEachOf(const Tween::Target& target, void (Motion::*operation)())
{
    for (const auto& motion : PerRun<MotionList>().Of(target.Lifetime())) {
        // Completing one motion may call back and end another, so each is tested when its turn
        // comes.
        if (motion)
            ((*motion).*operation)();
    }
}

} // namespace

TweenTarget::TweenTarget(const SceneObject* object) : Ref<const Tracked>(object), ShownBy(object) {}

// The tween lives with the component and is found by it; the object only tells whether the change
// can be seen.
TweenTarget::TweenTarget(const Component* component)
    : Ref<const Tracked>(component), ShownBy(component ? &component->Object() : nullptr)
{}

// The list owns the motion, and the handle merely refers to it.
Tween::Tween(std::unique_ptr<Motion> motion) : _motion(&PerRun<MotionList>().Add(std::move(motion))) {}

Tween Tween::Change(const auto& change) const
{
    if (_motion)
        change(*_motion);
    return *this;
}

template <class T>
Tween Tween::Custom(const Target& target, std::function<T()> get, std::function<void(T)> set, T to, float seconds)
{
    Accessors<T> accessors{std::move(get), std::move(set)};
    return Tween(std::make_unique<ValueMotion<T, Accessors<T>>>(target, std::move(accessors), to, seconds));
}

// Custom is defined in this source but also called from the header's templates and from other
// sources, so each value type has to be instantiated here.
template Tween Tween::Custom(const Target&, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::Custom(const Target&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tween::Custom(const Target&, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tween::Custom(const Target&, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tween::After(float seconds, Callback<> call)
{
    // Belongs to the whole run, so it does not end with some object unless a sequence takes it
    // over. With an empty callback it is a plain pause, which AppendInterval relies on.
    return Tween(std::make_unique<Motion>(*WholeRun(), Motion::Settings{.seconds = seconds})).OnComplete(call);
}

Tween Tween::Sequence(const Target& target)
{
    return Tween(std::make_unique<SequenceMotion>(target));
}

Tween Tween::Append(const Tween& step) const
{
    // The sequence's length is the end of its longest step: after steps from 0 to 0.5 and from 0
    // to 0.8, the next one starts at 0.8.
    return Change([&](Motion& sequence) { Insert(sequence.settings.seconds, step); });
}

Tween Tween::Join(const Tween& step) const
{
    return Change([&](Motion& sequence) { Insert(AsSequence(sequence).LatestStart(), step); });
}

Tween Tween::Insert(float atSeconds, const Tween& step) const
{
    return Change([&](Motion& motion) {
        // Comes before Take: if this throws, the step is still in the list and not lost.
        SequenceMotion& sequence = AsSequence(motion);
        // When Take yields nothing, the sequence stays as it is.
        if (auto taken = PerRun<MotionList>().Take(step._motion.Get()))
            sequence.Insert(atSeconds, std::move(taken));
    });
}

Tween Tween::AppendInterval(float seconds) const
{
    return Append(After(seconds, {}));
}

Tween Tween::AppendCallback(Callback<> call) const
{
    return Append(After(0, std::move(call)));
}

Tween Tween::WithEase(Ease ease) const
{
    return Change([&](Motion& motion) { motion.settings.ease = ease; });
}

Tween Tween::Delayed(float seconds) const
{
    return Change([&](Motion& motion) { motion.settings.delay = seconds; });
}

Tween Tween::Looped(int times, Loop loop) const
{
    return Change([&](Motion& motion) {
        // Zero becomes one lap, while Forever, being -1, is kept.
        motion.settings.laps = times == 0 ? 1 : times;
        motion.settings.loop = loop;
    });
}

Tween Tween::Relative() const
{
    return Change([](Motion& motion) { motion.settings.relative = true; });
}

Tween Tween::SpeedBased() const
{
    return Change([](Motion& motion) { motion.settings.speedBased = true; });
}

Tween Tween::OnStep(Callback<> call) const
{
    // An empty callback leaves one that was set earlier in place.
    return call ? Change([&](Motion& motion) { motion.SetOnStep(std::move(call)); }) : *this;
}

Tween Tween::OnComplete(Callback<> call) const
{
    return call ? Change([&](Motion& motion) { motion.SetOnComplete(std::move(call)); }) : *this;
}

bool Tween::IsPlaying() const
{
    // A motion can be over and still exist, so both are asked.
    return _motion && !_motion->IsOver();
}

void Tween::Kill() const
{
    Change(std::mem_fn(&Motion::Kill));
}

void Tween::Complete() const
{
    Change(std::mem_fn(&Motion::Complete));
}

void Tween::Rewind() const
{
    Change(std::mem_fn(&Motion::Rewind));
}

void Tween::KillAll(const Target& target)
{
    ForEachOf(target, &Motion::Kill);
}

void Tween::CompleteAll(const Target& target)
{
    ForEachOf(target, &Motion::Complete);
}

void Tween::RewindAll(const Target& target)
{
    ForEachOf(target, &Motion::Rewind);
}

bool Tween::IsTweening(const Target& target)
{
    return !PerRun<MotionList>().Of(target.Lifetime()).empty();
}

} // namespace grellan
