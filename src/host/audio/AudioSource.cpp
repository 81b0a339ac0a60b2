/*
 * Keeps a list of running sounds and moves each along by the frame time until it reaches its
 * clip's length. The speaker, shared by the whole run, gets a sound only once the device is open
 * and the samples are made; until then LateTick tries again every frame.
 */
#include "host/audio/AudioSource.h"

#include "host/audio/Speaker.h"
#include "host/core/Clock.h"

namespace grellan {

void AudioSource::SetVolume(float volume)
{
    _volume = Clamp01(volume);
    PerRun<Speaker>().SetVolume(this, Loudness());
}

void AudioSource::SetMuted(bool muted)
{
    _muted = muted;
    SetVolume(_volume);
}

void AudioSource::Play()
{
    Stop();
    PlayOneShot(_clip);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip)
{
    if (clip && IsLive())
        _sounds.push_back({clip});
}

void AudioSource::Stop()
{
    _sounds.clear();
    PerRun<Speaker>().Stop(this);
}

void AudioSource::OnPause(bool paused)
{
    if (!paused)
        return;
    PerRun<Speaker>().Close();
    // Closing dropped these from the device, so each must be handed over again, from the position
    // it had reached.
    for (Sound& sound : _sounds)
        sound.audible = false;
}

void AudioSource::LateTick()
{
    for (Sound& sound : _sounds)
        Advance(sound);
    std::erase_if(_sounds, [](const Sound& sound) { return sound.position >= sound.clip->length; });
}

void AudioSource::Advance(Sound& sound)
{
    Speaker& speaker = PerRun<Speaker>();
    if (!sound.audible && speaker.Open()) {
        if (!sound.recording)
            sound.recording = RecordingOf(sound.clip);
        // Leaves the position alone while the samples are being made, so the beginning is not cut
        // off.
        if (!sound.recording->Get())
            return;
        speaker.Play(this, sound.recording, sound.position, Loudness());
        sound.audible = true;
    }
    sound.position += Clock::DeltaTime();
}

std::shared_ptr<Recording> AudioSource::RecordingOf(const std::shared_ptr<AudioClip>& clip)
{
    if (_latest.clip != clip)
        _latest = {clip, std::make_shared<Recording>(clip)};
    return _latest.recording;
}

} // namespace grellan
