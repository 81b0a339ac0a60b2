#pragma once

#include "host/tween/Motion.h"

namespace grellan {

// Takes one value from where it is to another. `access` has Get() and Set(value), and is only used while the target
// lives.
template <class T, class Access>
class ValueMotion : public Motion {
public:
    ValueMotion(const Tween::Target& target, Access access, T to, float seconds)
        : Motion(target, {.seconds = seconds}), _access(std::move(access)), _to(to)
    {}

    bool Changes() const override { return true; }

protected:
    float Begin() override
    {
        _from = _access.Get();
        if (settings.relative)
            _to = _from + _to;
        return Distance();
    }

    void Show(float progress) override { _access.Set(At(progress)); }
    T At(float progress) const { return progress == 1 ? _to : LerpUnclamped(_from, _to, progress); }

    float Distance() const
    {
        const T way = _to - _from;
        if constexpr (std::same_as<T, Color>)
            return glm::length(Vec4(way.r, way.g, way.b, way.a));
        else
            return glm::length(way);
    }

    Access _access;
    T _from{}, _to;
};

} // namespace grellan
