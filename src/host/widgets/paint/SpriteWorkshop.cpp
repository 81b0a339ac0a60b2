/*
 * Rasterises sprites into the atlas, at once in frames that are not live and through a worker
 * thread in live ones. Finished orders are collected when a frame begins and after each new order.
 * The worker only runs jobs; the atlas is touched by the calling thread alone.
 */
#include "host/widgets/paint/SpriteWorkshop.h"

#include "host/core/Logger.h"
#include "host/widgets/Sprite.h"

#include <algorithm>

namespace grellan {
namespace {

// Counted from the start of the painting. It is enough for an icon or two, which therefore never blink.
constexpr std::chrono::milliseconds Patience{2};

} // namespace

void SpriteWorkshop::BeginFrame(FramePace pace)
{
    _pace = pace;
    _deadline = SteadyClock::now() + Patience;
    // A deadline long past, so this takes what is finished without waiting.
    Collect({});
}

const Atlas::Region* SpriteWorkshop::RegionOf(const Sprite& sprite, int longSide, bool grey)
{
    const Atlas::Key key{Atlas::Kind::Sprite, sprite.Id(), longSide, grey};
    if (_pace == FramePace::Live && !_atlas.Find(key))
        return Commission(sprite, key);
    _lastPictures[key.Source] = key;
    return &_atlas.Get(key, [&] { return Atlas::Picture{sprite.Rasterise(longSide, grey)}; });
}

const Atlas::Region* SpriteWorkshop::Commission(const Sprite& sprite, const Atlas::Key& key)
{
    // One order at a time for each sprite, so that a growing one skips the sizes it has outgrown.
    const bool ordered =
        std::ranges::any_of(_orders, [&](const Order& order) { return order.Key.Source == key.Source; });
    if (!ordered && (!sprite.AwaitsRendering() || SteadyClock::now() < _deadline)) {
        _orders.push_back({key, Submit(sprite.Rasteriser(key.Size, key.Variant))});
        // Waits out what is left of the frame's patience, so a quick picture shows up in this very
        // frame.
        Collect(_deadline);
    }
    const auto last = _lastPictures.find(key.Source);
    return last != _lastPictures.end() ? _atlas.Find(last->second) : nullptr;
}

std::future<Texture> SpriteWorkshop::Submit(std::function<Texture()> job)
{
    if (!_thread.joinable())
        _thread = std::jthread([this](std::stop_token stop) { Work(stop); });
    const std::scoped_lock lock(_mutex);
    // Notifying before the job is queued works because the worker cannot recheck the queue until
    // this lock is released.
    _wake.notify_one();
    return _jobs.emplace_back(std::move(job)).get_future();
}

void SpriteWorkshop::Collect(SteadyClock::time_point patientUntil)
{
    for (; !_orders.empty(); _orders.pop_front()) {
        Order& order = _orders.front();
        if (order.Picture.wait_until(patientUntil) != std::future_status::ready)
            return;
        // get() rethrows what the job threw; the order is dropped either way.
        Guarded([&] { _atlas.Get(order.Key, [&] { return Atlas::Picture{order.Picture.get()}; }); });
        _lastPictures[order.Key.Source] = order.Key;
    }
}

void SpriteWorkshop::Work(std::stop_token stop)
{
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        // Unlocked while the job runs, so that Submit never waits for a rasterisation. On stop,
        // jobs still queued are not run.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace grellan
