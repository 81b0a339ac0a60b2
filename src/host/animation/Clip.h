#pragma once

#include "host/core/Math.h"
#include "host/data/Value.h"
#include "host/tween/Ease.h"

#include <span>

namespace grellan {

// One animated property of one object. Whatever it is, its value is held in a Vec4.
struct Channel {
    enum class Property { Position, Rotation, Scale, Active, Color, Alpha, Fill, Sprite };

    std::string path;
    Property property = Property::Position;
    bool optional = false;
    // Where it was first written, for error messages.
    Value origin;

    bool IsStepped() const { return property == Property::Active || property == Property::Sprite; }
};

// The keys of a channel, or of one of its axes.
struct Track {
    static constexpr int AllAxes = -1;

    struct Key {
        float time = 0;
        Vec4 value{};
        // Of the way to this key.
        Ease ease = Ease::Linear;
    };

    int channel = 0;
    int axis = AllAxes;
    bool stepped = false;
    std::vector<Key> keys;

    Vec4 At(float time) const;
};

// A state of an animator, or a time line of a graph.
struct Clip {
    struct Transition {
        // A trigger, or a bool that has this value.
        std::string parameter;
        bool value = true;
        const Clip* to = nullptr;
    };

    struct Cue {
        float time = 0;
        std::string event;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    float blend = 0.12f;
    std::vector<Track> tracks;
    std::vector<std::string> triggers;
    std::vector<Transition> transitions;
    std::vector<Cue> cues;
    const Clip* next = nullptr;

    // Writes the values of its tracks into the pose, which is indexed by channel.
    void Sample(float time, std::span<Vec4> pose) const;
    bool IsOver(float time) const { return !loops && time >= length; }
    float Wrapped(float time) const { return loops && length > 0 && time >= length ? Repeat(time, length) : time; }
};

} // namespace grellan
