#include "framework/audio/MusicAppExtension.h"

#include "framework/audio/SettingsSave.h"
#include "host/core/Lists.h"
#include "host/core/Random.h"

namespace grellan {

MusicAppExtension& App::Music()
{
    return Get<MusicAppExtension>();
}

void MusicAppExtension::Initialize(CompletionCallback onComplete, FailureCallback)
{
    _isInitialized = true;
    onComplete();
}

void MusicAppExtension::Play(bool on, int trackId)
{
    SettingsSave& settings = App::AudioSettings();
    settings.MusicOn = on;
    if (!on)
        return AudioSource->Stop();
    AudioSource->SetVolume(settings.MusicVolume);
    AudioSource->SetClip(Music.at(trackId));
    AudioSource->Play();
    _currentTrackId = trackId;
}

void MusicAppExtension::Tick()
{
    if (!_isInitialized || Music.empty())
        return;
    const bool wanted = App::AudioSettings().MusicOn;
    if (wanted != AudioSource->IsPlaying())
        Play(wanted, wanted ? PickNextTrack() : NoTrack);
}

// A lone track has to follow itself.
int MusicAppExtension::PickNextTrack() const
{
    while (true) {
        const int track = Random::Range(0, Count(Music));
        if (track != _currentTrackId || Count(Music) == 1)
            return track;
    }
}

} // namespace grellan
