/*
 * Plays several clips at once on one shared pose and turns the cues they pass into events. An
 * event starts each clip of the set that lists it as a trigger. A turn samples the playing clips,
 * drops the finished ones, starts their followers, shows the touched channels and only then sends
 * the events.
 */
#include "host/animation/AnimationGraph.h"

#include "host/core/Lists.h"
#include "host/core/Logger.h"
#include "host/scene/Roster.h"

namespace grellan {

void AnimationGraph::Broadcast(const std::string& event)
{
    Roster<AnimationGraph>::ForEach([&](AnimationGraph& graph) { graph.Send(event); });
}

void AnimationGraph::Send(const std::string& event)
{
    if (!Clips)
        return;
    for (const Clip& clip : Clips->Clips()) {
        if (Contains(clip.triggers, event))
            Start(clip);
    }
}

void AnimationGraph::Listen(const std::string& event, Callback<void(const std::string&)> listener)
{
    _listeners[event].Add(std::move(listener));
}

void AnimationGraph::OnActivated()
{
    Base::OnActivated();
    Roster<AnimationGraph>::Join(*this);
}

void AnimationGraph::OnDeactivated()
{
    Base::OnDeactivated();
    Roster<AnimationGraph>::Leave(*this);
    _playing.clear();
}

// Showing a clip and telling a listener can both start or stop clips, so each stage works on lists of its own.
void AnimationGraph::Advance(float seconds)
{
    std::vector<const Clip*> shown, followers;
    std::vector<std::string> events;
    for (auto& [clip, time] : _playing) {
        const float end = time + seconds;
        for (const Clip::Cue& cue : clip->cues) {
            // A loop of length 2 at time 1.9 that advances by 0.3 ends at 2.2: a cue at 1.95
            // passes the plain test, and one at 0.1 passes here, as it is below 0.2. The IsOver
            // test lets a cue at the very end of a finished clip through.
            const bool passedAfterWrapping = clip->loops && cue.time < end - clip->length;
            if ((cue.time >= time && (cue.time < end || clip->IsOver(end))) || passedAfterWrapping)
                events.push_back(cue.event);
        }
        time = clip->Wrapped(end);
        clip->Sample(time, _pose);
        shown.push_back(clip);
        if (clip->IsOver(time) && clip->next)
            followers.push_back(clip->next);
    }
    // Finished clips go before the followers start, or a follower of length zero would be removed
    // unshown.
    std::erase_if(_playing, [](const Playhead& playhead) { return playhead.clip->IsOver(playhead.time); });

    for (const Clip* clip : followers)
        Start(*clip);
    for (const Clip* clip : shown)
        ShowTracksOf(*clip);
    for (const std::string& event : events) {
        Send(event);
        Guarded([&] { _listeners[event](event); });
    }
}

// The clip started last has the last word on a channel.
void AnimationGraph::Start(const Clip& clip)
{
    std::erase_if(_playing, [&](const Playhead& playhead) { return playhead.clip == &clip; });
    _playing.push_back({&clip});
}

} // namespace grellan
