#pragma once

#include "host/animation/ClipPlayer.h"

#include <map>

namespace grellan {

// Clips as the nodes of a graph: named events start them, side by side, and they send named events that start others
// or reach the game. What a clip leaves behind stays. See docs/animation.md.
class AnimationGraph final : public ClipPlayer {
    CLASS(AnimationGraph, ClipPlayer);

public:
    // To every live graph, or to this one.
    static void Broadcast(const std::string& event);
    void Send(const std::string& event);

    // Hears the event whenever a clip of this graph sends it. The listener is given its name.
    void Listen(const std::string& event, Callback<void(const std::string&)> listener);
    bool IsPlaying() const { return !_playing.empty(); }

    ACTIONS(Send);

private:
    struct Playhead {
        const Clip* clip = nullptr;
        float time = 0;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void Advance(float seconds) override;
    void Start(const Clip& clip);

    std::vector<Playhead> _playing;
    std::map<std::string, Event<const std::string&>> _listeners;
};

} // namespace grellan
