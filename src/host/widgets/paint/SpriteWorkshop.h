#pragma once

#include "host/render/Overlay.h"
#include "host/widgets/paint/Atlas.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace grellan {

class Sprite;

// Brings sprites into the atlas. A live frame waits only a moment for that: the work goes on on another thread, and
// meanwhile a sprite keeps the picture it had last, or is left out.
class SpriteWorkshop {
public:
    explicit SpriteWorkshop(Atlas& atlas) : _atlas(atlas) {}

    void BeginFrame(FramePace pace);
    // Null while there is nothing to show.
    const Atlas::Region* RegionOf(const Sprite& sprite, int longSide, bool grey);

private:
    using SteadyClock = std::chrono::steady_clock;

    struct Order {
        Atlas::Key Key;
        std::future<Texture> Picture;
    };

    const Atlas::Region* Commission(const Sprite& sprite, const Atlas::Key& key);
    std::future<Texture> Submit(std::function<Texture()> job);
    void Collect(SteadyClock::time_point patientUntil);
    void Work(std::stop_token stop);

    Atlas& _atlas;
    FramePace _pace = FramePace::Complete;
    SteadyClock::time_point _deadline;
    std::deque<Order> _orders;
    std::unordered_map<uint32_t, Atlas::Key> _lastPictures;

    // Shared with the thread
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::packaged_task<Texture()>> _jobs;
    std::jthread _thread;
};

} // namespace grellan
