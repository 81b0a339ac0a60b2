/*
 * Plays a script of commands against the game and answers in JSON on standard output. The command
 * line fills Arguments, main starts a Driver with them, and Play reads the script line by line,
 * passing its commands through Answer. A failed start and a failed command end in different exit
 * codes.
 */
#include "drive/Commands.h"
#include "host/core/Logger.h"
#include "host/data/Json.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace grellan {
namespace {

// These serve as exit codes: 0, 1 and 2 in this order.
enum Status { AllWell, CommandFailed, StartUpFailed };

struct Arguments {
    GameOptions game;
    std::string script;
    bool strict = false;
    bool keepFailedStart = false;

    void Declare(CLI::App& line)
    {
        const auto setTime = [this](const std::string& text) {
            if (!(game.host.virtualTime = DateTime::Parse(text)))
                throw CLI::ValidationError("--now", "expected a time such as 2026-01-05T12:00:00");
        };
        const auto addAssets = [this](const std::string& folder) { game.host.assetFolders.push_back(folder); };

        line.add_option("--seed", game.host.seed, "The seed of the random numbers");
        line.add_option_function<std::string>("--now", setTime, "The local time at the start");
        // The leading ! makes the flag store false when it is given.
        line.add_flag("!--no-tutorial", game.tutorial, "Switch the tutorial off");
        line.add_option("--scene", game.scene, "The scene to start with");
        line.add_option_function<std::string>("--more-assets", addAssets, "A folder laid over the assets")
            ->check(CLI::ExistingDirectory);
        line.add_flag("--strict", strict, "Stop at the first failure, and count a logged error as one");
        line.add_flag("--keep-failed-start", keepFailedStart, "Play the script on the screen of a start that failed");
        line.add_option("script", script, "The commands; standard input without it")->check(CLI::ExistingFile);
    }
};

// The report's entries are laid over ok = true, so a report with its own ok = false counts as a
// failure without an exception. endl flushes, so a program that waits for the reply gets it before
// it sends the next command.
bool Answer(const auto& work)
{
    Value answer = Value::Map({{"ok", true}});
    try {
        const Value report = work();
        for (const auto& [key, value] : report.Entries())
            answer.Set(key, value);
    } catch (const std::exception& problem) {
        answer = Value::Map({{"ok", false}, {"error", problem.what()}});
    }
    std::cout << PrintJson(answer) << std::endl;
    return answer["ok"].AsBool();
}

Status Play(Driver& driver, std::istream& script, bool strict)
{
    Status status = AllWell;
    std::string line;
    // Skipped lines are counted too, so the number matches the script.
    for (int number = 1; std::getline(script, line); ++number) {
        if (!IsCommand(line))
            continue;
        if (!Answer([&] { return RunCommand(driver, line); }) || (strict && Logger::ErrorCount() > 0))
            status = CommandFailed;
        if (strict && status != AllWell) {
            std::cerr << "Stopped at line " << number << ": " << line << '\n';
            break;
        }
    }
    // Quitting comes before the last count, so under strict an error logged on the way out still
    // fails the run.
    driver.Quit();
    return strict && Logger::ErrorCount() > 0 ? CommandFailed : status;
}

} // namespace
} // namespace grellan

int main(int argc, char** argv)
{
    using namespace grellan;

    Arguments arguments;
    if (const auto status = ParseCommandLine(argc, argv, "Plays Grellan without a window", arguments.game,
                                             [&](CLI::App& line) { arguments.Declare(line); }))
        return *status;

    const auto refuse = [](const std::string& error) {
        std::cout << PrintJson(Value::Map({{"ok", false}, {"error", error}})) << std::endl;
        return StartUpFailed;
    };
    // Optional, so that construction happens inside the try while the driver outlives it.
    std::optional<Driver> driver;
    try {
        driver.emplace(arguments.game);
        if (arguments.keepFailedStart)
            driver->KeepFailedStarts();
        driver->Start();
    } catch (const std::exception& problem) {
        return refuse(problem.what());
    }
    // A start can also fail without throwing. The error is then reported, the script is still
    // played, and the exit code is StartUpFailed whatever the commands do.
    const auto failure = driver->StartUpError();
    if (failure)
        refuse(*failure);
    std::ifstream file(arguments.script);
    const Status status = Play(*driver, arguments.script.empty() ? std::cin : file, arguments.strict);
    return failure ? StartUpFailed : status;
}
