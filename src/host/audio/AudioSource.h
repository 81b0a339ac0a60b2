#pragma once

#include "host/audio/AudioClip.h"
#include "host/scene/Component.h"

namespace grellan {

class Recording;

// Plays clips while it is live. Whether it is playing follows the frame clock, with or without a sound device.
class AudioSource final : public Component {
    CLASS(AudioSource, Component);

public:
    const std::shared_ptr<AudioClip>& GetClip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // It plays on unheard.
    void SetMuted(bool muted);

    // Its clip, from the start and in place of whatever it was playing.
    void Play();
    // Once, over whatever it is playing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
    void Stop();
    bool IsPlaying() const { return !_sounds.empty(); }

private:
    struct Sound {
        std::shared_ptr<AudioClip> clip;
        std::shared_ptr<Recording> recording;
        float position = 0;
        bool audible = false;
    };

    void OnDeactivated() override { Stop(); }
    void OnPause(bool paused) override;
    void LateTick() override;
    float Loudness() const { return _muted ? 0 : _volume; }
    void Advance(Sound& sound);
    std::shared_ptr<Recording> RecordingOf(const std::shared_ptr<AudioClip>& clip);

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    bool _muted = false;
    FIELDS(_clip, _volume, _muted);

    std::vector<Sound> _sounds;
    // Kept, because a sound tends to be played again; older ones are not, because tunes are large.
    Sound _latest;
};

} // namespace grellan
