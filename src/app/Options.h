#pragma once

#include "host/Host.h"

#include <functional>

namespace CLI {
class App;
}

namespace grellan {

struct GameOptions {
    // The defaults of a player's run, apart from the data folder.
    GameOptions();

    HostOptions host;
    std::string scene = "Scenes/Main";
    // The whole discovery address; empty for the embedded server.
    std::string backendUrl;
    bool tutorial = true;
};

// Reads the options that the game and the driver share, and those that `addMore` declares.
// Gives an exit status when the program should end at once: after --help, or after a message about a bad option.
std::optional<int> ParseCommandLine(int argc, char** argv, const std::string& description, GameOptions& options,
                                    const std::function<void(CLI::App&)>& addMore = {});

} // namespace grellan
