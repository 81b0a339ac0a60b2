#pragma once

#include "host/audio/Recording.h"

#include <array>
#include <optional>

struct Mix_Chunk;

namespace grellan {

// The sound device, opened when it is first needed. Each sound on it belongs to a player, told apart by address.
class Speaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() { Close(); }

    // False without a device, under a virtual clock and during a pause.
    bool Open();
    // Silences everything and ends the device's thread.
    void Close();

    // The recording must be ready. With all channels busy, the sound is left out.
    void Play(const void* player, std::shared_ptr<Recording> recording, float fromSeconds, float volume);
    void SetVolume(const void* player, float volume);
    void Stop(const void* player);

private:
    static constexpr int ChannelCount = 12;

    struct Channel {
        const void* player = nullptr;
        std::shared_ptr<Recording> recording;
        std::shared_ptr<Mix_Chunk> chunk;
    };

    std::array<Channel, ChannelCount> _channels;
    bool _open = false;
    bool _absent = false;
};

} // namespace grellan
