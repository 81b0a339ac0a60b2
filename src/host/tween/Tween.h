#pragma once

#include "host/core/Callback.h"
#include "host/core/Math.h"
#include "host/tween/Ease.h"

namespace grellan {

class CanvasGroup;
class Component;
class Graphic;
class Motion;
class RectTransform;
class SceneObject;

enum class Loop { Restart, Yoyo };
// A full turn goes through the angles as they are written, also beyond 360.
enum class Turn { Shortest, Full };

// What is tweened, given as a reference, a pointer or a Ref.
template <class T>
struct Subject : Ref<T> {
    using Ref<T>::Ref;
    Subject(const Ref<T>& target) : Ref<T>(target) {}
    Subject(T& target) : Ref<T>(&target) {}
};

// What a tween of any kind belongs to. A change to a scene object, or to one of its components, can be seen only
// while that object is active.
struct TweenTarget : Ref<const Tracked> {
    TweenTarget(const Tracked* target) : Ref<const Tracked>(target) {}
    TweenTarget(const SceneObject* object);
    TweenTarget(const Component* component);
    template <class T>
    TweenTarget(T& target) requires std::derived_from<T, Tracked> : TweenTarget(&target)
    {}
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(target.Get())
    {}

    // None outside the scene.
    Ref<const SceneObject> ShownBy;
};

// A weak handle to a change over time, which plays from the moment it is made:
//
//     _pop = Tween::Scale(Object(), 1.2f, 0.3f).WithEase(Ease::OutBack).Delayed(0.1f).OnComplete({this, &X::Done});
//
// It takes its start value when its delay is over, eases OutQuad unless told otherwise, and also runs on inactive
// objects, where nobody sees it. It ends silently with its target or the owner of one of its callbacks. Using an ended
// handle does nothing.
class Tween {
public:
    using Object = Subject<SceneObject>;
    using Target = TweenTarget;
    static constexpr int Forever = -1;

    Tween() = default;

    // Poses. Their target is the object.
    static Tween Move(const Object& object, Vec3 to, float seconds);
    static Tween LocalMove(const Object& object, Vec3 to, float seconds);
    static Tween LocalMoveX(const Object& object, float to, float seconds);
    static Tween LocalMoveY(const Object& object, float to, float seconds);
    static Tween Scale(const Object& object, Vec3 to, float seconds);
    static Tween Scale(const Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
    static Tween Rotate(const Object& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween LocalRotate(const Object& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    // About the vertical axis only.
    static Tween TurnTowards(const Object& object, Vec3 point, float seconds);
    static Tween Jump(const Object& object, Vec3 to, float height, int jumps, float seconds);
    static Tween LocalJump(const Object& object, Vec3 to, float height, int jumps, float seconds);

    // Swings out by `punch` and settles, about `vibrato` swings a second; elasticity scales the backswings.
    // A punch that is killed, or replaced by the next, leaves the object at rest.
    static Tween PunchScale(const Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(const Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

    // Widgets. The target of a fade is the widget; that of a rectangle's change is its object.
    static Tween Fade(const Subject<Graphic>& graphic, float alpha, float seconds);
    static Tween Fade(const Subject<CanvasGroup>& group, float alpha, float seconds);
    static Tween Tint(const Subject<Graphic>& graphic, Color to, float seconds);
    static Tween AnchoredMove(const Subject<RectTransform>& rectangle, Vec2 to, float seconds);
    static Tween Resize(const Subject<RectTransform>& rectangle, Vec2 sizeDelta, float seconds);

    // Any float, Vec2, Vec3 or Color: `Tween::Value(this, 0.0f, 1.0f, 0.5f, [this](float glow) { ... })`.
    template <class T>
    static Tween Value(const Target& target, T from, T to, float seconds,
                       std::type_identity_t<std::function<void(T)>> set)
    {
        return Custom<T>(
            target, [from] { return from; }, std::move(set), to, seconds);
    }

    // The same by accessors: `Tween::Property(Bar, &Slider::Value, &Slider::SetValue, 1.0f, 0.2f)`.
    template <class Owner, class T>
    static Tween Property(const Ref<Owner>& target, auto get, auto set, T to, float seconds)
    {
        Owner* owner = &*target;
        return Custom<T>(
            owner, [=] { return std::invoke(get, *owner); }, [=](T value) { std::invoke(set, *owner, value); }, to,
            seconds);
    }

    // Only calls back.
    static Tween After(float seconds, Callback<> call);

    // A sequence takes over freshly made tweens; from then on they count as tweens of its target.
    static Tween Sequence(const Target& target);
    Tween Append(const Tween& step) const;
    // Starts together with the step added last.
    Tween Join(const Tween& step) const;
    Tween Insert(float atSeconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback<> call) const;

    // Settings, to be given right after making it
    Tween WithEase(Ease ease) const;
    Tween Delayed(float seconds) const;
    // Each way of a yoyo counts as one.
    Tween Looped(int times, Loop loop = Loop::Restart) const;
    // The end value is added to the start value.
    Tween Relative() const;
    // Its "seconds" are units or degrees a second instead; at speed 0 it arrives at once. Not inside a sequence.
    Tween SpeedBased() const;
    Tween OnStep(Callback<> call) const;
    Tween OnComplete(Callback<> call) const;

    // Each of these ends it: where it is; at its end, calling back; at its start. An endless one completes at its
    // start.
    void Kill() const;
    void Complete() const;
    void Rewind() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsPlaying(); }

    // The same for every tween of a target. An object and its components are different targets.
    static void KillAll(const Target& target);
    static void CompleteAll(const Target& target);
    static void RewindAll(const Target& target);
    static bool IsTweening(const Target& target);

private:
    explicit Tween(std::unique_ptr<Motion> motion);

    template <class T>
    static Tween Custom(const Target& target, std::function<T()> get, std::function<void(T)> set, T to, float seconds);
    Tween Change(const auto& change) const;

    Ref<Motion> _motion;
};

} // namespace grellan
