#include "app/Game.h"
#include "framework/App.h"
#include "host/core/Logger.h"
#include "host/platform/DesktopLoop.h"
#include "host/platform/Window.h"

int main(int argc, char** argv)
{
    using namespace grellan;

    GameOptions options;
    if (const auto status = ParseCommandLine(argc, argv, "Grellan, a little town of sweets", options))
        return *status;

    try {
        if (options.host.dataFolder.empty())
            options.host.dataFolder = UserDataFolder("grellan");
        Window window("Grellan", options.host.screenSize, Window::Mode::OnScreen);
        // A run may end by asking for a fresh one, as a new town does after a save that could not be read.
        for (;;) {
            Game game(options);
            DesktopLoop(game.GetHost(), window)
                .Run([&] { return !App::IsLoadingCompleted() && !game.StartUpError(); },
                     [&] { return game.StartUpError().has_value(); });
            if (!game.GetHost().IsRestartRequested())
                return game.StartUpError() ? EXIT_FAILURE : EXIT_SUCCESS;
        }
    } catch (const std::exception& problem) {
        // Through the log, so that a secret in it is struck and a server's bytes are written as one line.
        Logger::Error(problem.what());
        return EXIT_FAILURE;
    }
}
