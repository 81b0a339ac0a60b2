#pragma once

#include "host/core/DateTime.h"
#include "host/core/Math.h"
#include "host/platform/DataFolder.h"

#include <vector>

namespace grellan {

// Everything that the outside hands to a run.
struct HostOptions {
    // Later folders hide files of earlier ones.
    std::vector<std::string> assetFolders;
    std::string dataFolder;
    std::string version = "0.0.0";
    Int2 screenSize{540, 960};
    bool editor = false;
    // With both of these, a run repeats exactly.
    std::optional<std::uint64_t> seed;
    std::optional<DateTime> virtualTime;
};

// One run of the engine. There is one at a time, and it leaves nothing behind.
// Whoever owns it, the desktop window or the driver, feeds it input and asks for frames.
class Host {
public:
    explicit Host(HostOptions options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    static Host& Current();
    const HostOptions& Options() const { return _options; }

    // Advances the game without drawing it.
    void Frame(float seconds);

    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    // Quit tells the components, once; RequestQuit asks the owner to do so after the frame.
    void Quit();
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    // Asks the owner to quit after the frame and then begin a fresh run.
    void RequestRestart() { _quitRequested = _restartRequested = true; }
    bool IsRestartRequested() const { return _restartRequested; }

private:
    HostOptions _options;
    DataFolderLock _lock;
    bool _paused = false;
    bool _quitRequested = false;
    bool _restartRequested = false;
    bool _hasQuit = false;
};

} // namespace grellan
