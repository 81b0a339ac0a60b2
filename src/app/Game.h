#pragma once

#include "app/Options.h"
#include "app/server/LoopbackServer.h"
#include "host/core/Ref.h"

namespace grellan {

class UILoading;

// One run of Grellan: a host with the game's classes and its scene. It needs no window.
class Game : public Tracked {
public:
    // Throws when the data folder is taken or the scene file is wrong.
    explicit Game(GameOptions options);

    Host& GetHost() { return _host; }

    // Start-up takes some frames. It ends with the loading screen gone, or with an error.
    bool IsStartingUp() const;
    const std::optional<std::string>& StartUpError() const { return _startUpError; }

private:
    void ChooseBackend();

    GameOptions _options;
    // It outlives the host, which may still have requests under way.
    std::optional<LoopbackServer> _server;
    Host _host;
    Ref<UILoading> _loading;
    std::optional<std::string> _startUpError;
};

} // namespace grellan
