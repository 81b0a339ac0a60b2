/*
 * Gathers frame counts and times on each tick and writes them out as one line per interval.
 */
#include "ui/windows/settings/PerformanceMonitor.h"

#include "host/core/Clock.h"
#include "host/core/Run.h"
#include "host/render/Renderer.h"
#include "host/scene/Scene.h"

namespace grellan {

namespace {

constexpr float SecondsPerReport = 0.5f;

} // namespace

void PerformanceMonitor::Tick()
{
    ++_frames;
    _seconds += Clock::DeltaTime();
    _longestFrame = std::max(_longestFrame, Clock::DeltaTime());
    if (_seconds < SecondsPerReport)
        return;

    const FrameStats& drawn = PerRun<Renderer>().Stats();
    // 30 frames in 0.5 seconds give 60 fps, and a longest frame of 0.02 seconds reads 20 ms. The
    // early return above keeps the divisor from being zero.
    Label->SetText("{:.0f} fps, worst {:.0f} ms, {} draws, {} tris, {} objects", static_cast<float>(_frames) / _seconds,
                   _longestFrame * 1000, drawn.DrawCalls, drawn.Triangles, Scene::ObjectCount());
    _frames = 0;
    _seconds = _longestFrame = 0;
}

} // namespace grellan
