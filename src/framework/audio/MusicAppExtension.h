#pragma once

#include "framework/App.h"
#include "host/audio/AudioSource.h"

namespace grellan {

// Plays the tunes in random order, never one twice in a row, while the player has music switched on.
class MusicAppExtension : public AppExtension {
    CLASS(MusicAppExtension, AppExtension);

public:
    std::vector<std::shared_ptr<AudioClip>> Music;
    Ref<grellan::AudioSource> AudioSource;
    FIELDS(Music, AudioSource);
    DEPENDS_ON(VostrelGameSave);

    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // Starts the track or stops the music, and makes that the player's setting.
    void Play(bool on, int trackId);

private:
    void Tick() override;
    int PickNextTrack() const;

    static constexpr int NoTrack = -1;
    bool _isInitialized = false;
    int _currentTrackId = NoTrack;
};

} // namespace grellan
