#pragma once

#include "framework/App.h"
#include "host/audio/AudioSource.h"

namespace grellan {

// Plays short sounds, and one for every press, while the player has sound switched on.
class SoundAppExtension : public AppExtension {
    CLASS(SoundAppExtension, AppExtension);

public:
    std::shared_ptr<AudioClip> DefaultTapSound;
    Ref<grellan::AudioSource> AudioSource;
    FIELDS(DefaultTapSound, AudioSource);
    DEPENDS_ON(VostrelGameSave);

    void Initialize(CompletionCallback onComplete, FailureCallback) override { onComplete(); }

    // Silent until the save has been read, since an empty one has sound off.
    void Play(const std::shared_ptr<AudioClip>& audioClip);

private:
    void Tick() override;
};

} // namespace grellan
