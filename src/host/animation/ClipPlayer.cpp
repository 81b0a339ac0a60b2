/*
 * Gives the players in the roster a turn in each frame and ties their poses to the scene. The
 * first turn with clips makes one binding per channel, in the set's order, so that pose and
 * bindings share their indices; later turns only advance by the scaled time.
 */
#include "host/animation/ClipPlayer.h"

#include "host/core/Logger.h"
#include "host/scene/Roster.h"

namespace grellan {

void ClipPlayer::AdvanceAll(float seconds)
{
    // A player that fails stays out until it is activated again.
    Roster<ClipPlayer>::ForEach([&](ClipPlayer& player) {
        // Faulty clips would fail again in every frame.
        if (!Guarded([&] { player.TakeTurn(seconds); }))
            Roster<ClipPlayer>::Leave(player);
    });
}

void ClipPlayer::OnActivated()
{
    Roster<ClipPlayer>::Join(*this);
}

void ClipPlayer::OnDeactivated()
{
    Roster<ClipPlayer>::Leave(*this);
}

void ClipPlayer::ReturnToNeutral()
{
    std::ranges::transform(_bindings, _pose.begin(), &Binding::Neutral);
}

void ClipPlayer::ShowTracksOf(const Clip& clip) const
{
    for (const Track& track : clip.tracks)
        Show(track.channel);
}

void ClipPlayer::TakeTurn(float seconds)
{
    if (!Clips)
        return;
    if (!_bound) {
        // Drops what an earlier attempt left behind when one of its channels threw halfway.
        _bindings.clear();
        for (const Channel& channel : Clips->Channels())
            _bindings.push_back(Binding::Make(channel, *Clips, Object()));
        _pose.resize(_bindings.size());
        ReturnToNeutral();
        _bound = true;
    }
    Advance(seconds * Speed);
}

} // namespace grellan
