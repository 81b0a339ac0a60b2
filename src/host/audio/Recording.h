#pragma once

#include "host/audio/Synthesiser.h"

#include <atomic>
#include <thread>

namespace grellan {

// A clip's samples, made on a thread of their own.
class Recording {
public:
    explicit Recording(std::shared_ptr<const AudioClip> clip)
        : _worker([this, clip](const std::stop_token& stop) {
              _samples = Synthesise(*clip, stop);
              _ready = true;
          })
    {}

    // Null until they are ready.
    const Samples* Get() const { return _ready ? &_samples : nullptr; }

private:
    Samples _samples;
    std::atomic<bool> _ready = false;
    std::jthread _worker;
};

} // namespace grellan
