/*
 * Makes the tweens that move, turn, scale, jump and punch a scene object. A part pairs a getter
 * with a setter, and the motion classes are templates over it, so one class serves both world and
 * local values. Rotation and Leap change how ValueMotion begins or shows, whereas Punch is a
 * motion of its own, because it swings around the present value instead of heading for a new one.
 * The Tween functions at the end choose a class and a part; TurnTowards works out an angle first.
 */
#include "host/core/Run.h"
#include "host/scene/SceneObject.h"
#include "host/tween/MotionList.h"
#include "host/tween/ValueMotion.h"

namespace grellan {

namespace {

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

template <Getter get, Setter set>
struct PosePart {
    SceneObject* object;

    Vec3 Get() const { return (object->*get)(); }
    void Set(Vec3 value) const { (object->*set)(value); }
};

using WorldPosition = PosePart<&SceneObject::Position, &SceneObject::SetPosition>;
using LocalPosition = PosePart<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
using WorldAngles = PosePart<&SceneObject::EulerAngles, &SceneObject::SetEulerAngles>;
using LocalAngles = PosePart<&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles>;
using LocalScale = PosePart<&SceneObject::LocalScale, &SceneObject::SetLocalScale>;

template <class Part, int Index>
struct OneAxis : Part {
    float Get() const { return Part::Get()[Index]; }
    void Set(float value) const
    {
        // Read afresh at each write, so the other two axes keep what other motions gave them; an X
        // and a Y move can run side by side.
        Vec3 whole = Part::Get();
        whole[Index] = value;
        Part::Set(whole);
    }
};

template <class Part, class T>
std::unique_ptr<Motion> MakeChange(SceneObject& object, T to, float seconds)
{
    return std::make_unique<ValueMotion<T, Part>>(object, Part{&object}, to, seconds);
}

template <class Angles>
class Rotation final : public ValueMotion<Vec3, Angles> {
public:
    Rotation(SceneObject& object, Vec3 to, float seconds, Turn turn)
        : ValueMotion<Vec3, Angles>(object, {&object}, to, seconds), _turn(turn)
    {}

private:
    float Begin() override
    {
        ValueMotion<Vec3, Angles>::Begin();
        if (_turn == Turn::Shortest && !this->settings.relative) {
            // Moves the start, not the goal: from 350 to 10 the difference is 20, so the start
            // becomes -10 and the motion still ends on the angles asked for.
            for (int axis = 0; axis < 3; ++axis)
                this->_from[axis] = this->_to[axis] - DeltaAngle(this->_from[axis], this->_to[axis]);
        }
        // Measured again, as the start may have moved; a speed-based motion gets its duration from
        // this.
        return this->Distance();
    }

    Turn _turn;
};

template <class Position>
class Leap final : public ValueMotion<Vec3, Position> {
public:
    Leap(SceneObject& object, Vec3 to, float height, int jumps, float seconds)
        : ValueMotion<Vec3, Position>(object, {&object}, to, seconds), _height(height),
          _jumps(static_cast<float>(jumps))
    {
        this->settings.ease = Ease::Linear;
    }

private:
    void Show(float progress) override
    {
        // With 2 jumps, progress 0.25 gives 0.5, the top of the first arc, and 0.5 gives 0, a
        // landing. A whole number of jumps also lands at progress 1.
        const float arc = glm::fract(progress * _jumps);
        this->_access.Set(this->At(progress) + Axis::Up * (_height * 4 * arc * (1 - arc)));
    }

    float _height, _jumps;
};

template <class Part>
class Punch final : public Motion {
public:
    Punch(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity)
        : Motion(object, {.seconds = seconds, .ease = Ease::Linear}), _part{&object}, _punch(punch),
          _swings(std::max(2.0f, std::floor(static_cast<float>(vibrato) * seconds))), _elasticity(elasticity)
    {
        // Otherwise this one would take the other's swing for the rest pose.
        for (const auto& other : PerRun<MotionList>().Of(object.Lifetime())) {
            // Matches only punches of the same part, so a scale punch leaves a position punch
            // running. Killing lets OnKilled restore the rest pose before this motion reads it in
            // Begin.
            if (other.template As<Punch>())
                other->Kill();
        }
    }

    bool Changes() const override { return true; }

private:
    float Begin() override
    {
        _shown = _rest = _part.Get();
        return glm::length(_punch);
    }

    void Show(float progress) override
    {
        const float swing = progress * _swings;
        // Each swing is weaker than the last: with 4 swings, progress 0.375 gives swing 1.5, a
        // sine of -1 and a reach of -0.75, which elasticity then scales. At progress 1 the second
        // factor is 0, so it ends at rest.
        const float reach = std::sin(swing * Pi) * (1 - std::floor(swing) / _swings);
        _part.Set(_shown = _rest + _punch * (reach < 0 ? reach * _elasticity : reach));
    }

    void OnKilled() override
    {
        // If something else has changed the value since the last Show, that value stands.
        if (_part.Get() == _shown)
            _part.Set(_rest);
    }

    Part _part;
    Vec3 _punch, _rest{}, _shown{};
    float _swings, _elasticity;
};

} // namespace

Tween Tween::Move(const Object& object, Vec3 to, float seconds)
{
    return Tween(MakeChange<WorldPosition>(*object, to, seconds));
}

Tween Tween::LocalMove(const Object& object, Vec3 to, float seconds)
{
    return Tween(MakeChange<LocalPosition>(*object, to, seconds));
}

Tween Tween::LocalMoveX(const Object& object, float to, float seconds)
{
    return Tween(MakeChange<OneAxis<LocalPosition, 0>>(*object, to, seconds));
}

Tween Tween::LocalMoveY(const Object& object, float to, float seconds)
{
    return Tween(MakeChange<OneAxis<LocalPosition, 1>>(*object, to, seconds));
}

Tween Tween::Scale(const Object& object, Vec3 to, float seconds)
{
    return Tween(MakeChange<LocalScale>(*object, to, seconds));
}

Tween Tween::Rotate(const Object& object, Vec3 degrees, float seconds, Turn turn)
{
    return Tween(std::make_unique<Rotation<WorldAngles>>(*object, degrees, seconds, turn));
}

Tween Tween::LocalRotate(const Object& object, Vec3 degrees, float seconds, Turn turn)
{
    return Tween(std::make_unique<Rotation<LocalAngles>>(*object, degrees, seconds, turn));
}

Tween Tween::TurnTowards(const Object& object, Vec3 point, float seconds)
{
    const Vec3 way = point - object->Position();
    Vec3 angles = object->EulerAngles();
    // A point straight above or below gives no heading, so the present one is kept. Otherwise 0
    // degrees faces +z and 90 faces +x.
    if (way.x != 0 || way.z != 0)
        angles.y = glm::degrees(std::atan2(way.x, way.z));
    return Rotate(object, angles, seconds);
}

Tween Tween::Jump(const Object& object, Vec3 to, float height, int jumps, float seconds)
{
    return Tween(std::make_unique<Leap<WorldPosition>>(*object, to, height, jumps, seconds));
}

Tween Tween::LocalJump(const Object& object, Vec3 to, float height, int jumps, float seconds)
{
    return Tween(std::make_unique<Leap<LocalPosition>>(*object, to, height, jumps, seconds));
}

Tween Tween::PunchScale(const Object& object, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    return Tween(std::make_unique<Punch<LocalScale>>(*object, punch, seconds, vibrato, elasticity));
}

Tween Tween::PunchPosition(const Object& object, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    return Tween(std::make_unique<Punch<LocalPosition>>(*object, punch, seconds, vibrato, elasticity));
}

} // namespace grellan
