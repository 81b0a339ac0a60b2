#pragma once

#include "host/audio/AudioClip.h"

#include <stop_token>

namespace grellan {

inline constexpr int SampleRate = 44100;
// One channel.
using Samples = std::vector<std::int16_t>;

// Plays a clip's notes into samples. Any thread may call it; it gives up, with nothing, when asked to stop.
Samples Synthesise(const AudioClip& clip, const std::stop_token& stop = {});

} // namespace grellan
