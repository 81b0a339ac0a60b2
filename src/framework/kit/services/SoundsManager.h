/*
 * Keeps a dictionary from names to audio sources and offers play, stop and mute on it; start-up
 * has nothing to wait for, so Initialize completes at once.
 */
#pragma once

#include "framework/startup/AppExtension.h"
#include "framework/util/SerializableDictionary.h"
#include "host/audio/AudioSource.h"

namespace grellan {

using SoundsDictionary = SerializableDictionary<std::string, Ref<AudioSource>>;

// Works audio sources by name. An unknown name does nothing.
class SoundsManager : public AppExtension {
    CLASS(SoundsManager, AppExtension);

public:
    void Initialize(CompletionCallback onComplete, FailureCallback) override { onComplete(); }

    void PlaySound(const std::string& name);
    void StopSound(const std::string& name);
    void MuteSound(const std::string& name) { SetMuted(name, true); }
    void UnmuteSound(const std::string& name) { SetMuted(name, false); }

private:
    Ref<AudioSource> Find(const std::string& name) const;
    // Both MuteSound and UnmuteSound come through here.
    void SetMuted(const std::string& name, bool muted);

    // Filled through FIELDS; no method here adds or removes entries.
    SoundsDictionary _audioSources;
    FIELDS(_audioSources);
};

} // namespace grellan
