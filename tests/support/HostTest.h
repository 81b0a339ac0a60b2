#pragma once

#include "host/Host.h"
#include "host/core/Logger.h"
#include "host/scene/Scene.h"

#include <gmock/gmock.h>

namespace grellan {

void WriteFile(const TemporaryFolder& folder, const std::string& file, std::string_view contents);

// Keeps what the game logs, and fails the test for any error that the test has not taken.
class LogWatch : public Tracked {
public:
    ~LogWatch();

    // Call again after each new host.
    void Listen();
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

private:
    std::vector<std::string> _errors, _warnings;
};

// A running host with an empty scene, a virtual clock, an empty data folder, and the shipped assets under those of
// tests/assets. The fixture itself can own callbacks.
class HostTest : public testing::Test, public Tracked {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    HostTest();

    Ref<SceneObject> Build(const std::string& yaml, const Ref<SceneObject>& parent = {});
    // Adds a file, named with its extension, that hides the shipped one.
    void WriteAsset(const std::string& file, std::string_view contents) { WriteFile(assetFolder, file, contents); }

    void Frames(int count = 1);
    void Run(float seconds) { Frames(RoundToInt(seconds / FrameTime)); }
    // Quits, and starts a new host on the same folders and at the same time.
    void Restart();

    std::vector<std::string> TakeErrors() { return _log.TakeErrors(); }
    std::vector<std::string> TakeWarnings() { return _log.TakeWarnings(); }

    TemporaryFolder dataFolder, assetFolder;

private:
    void Start(DateTime now);

    LogWatch _log;

protected:
    std::optional<Host> host;
};

// Matches a function that throws with this in its message: `EXPECT_THAT([&] { ... }, FailsWith("no such"))`.
inline auto FailsWith(const std::string& text)
{
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

} // namespace grellan
