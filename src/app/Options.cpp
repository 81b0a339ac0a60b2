/*
 * Turns the command line into GameOptions. Each option is bound to a field of the caller's object,
 * so one that is not given leaves the value already there.
 */
#include "app/Options.h"

#include "host/core/Strings.h"

#include <CLI/CLI.hpp>

namespace grellan {

namespace {

constexpr int BadOptionStatus = 2;
constexpr int LargestSide = 8192;

Int2 ParseSize(const std::string& text)
{
    // "540x960" gives {540, 960}. A side that is no number becomes 0 and fails the range check.
    // "540" alone is both front and back, so only the count of sides refuses it.
    const auto sides = Split(text, 'x');
    const Int2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LargestSide)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 540x960");
    return size;
}

} // namespace

GameOptions::GameOptions() : host{.assetFolders = {ProgramFolder() + "/assets"}, .version = GRELLAN_VERSION} {}

std::optional<int> ParseCommandLine(int argc, char** argv, const std::string& description, GameOptions& options,
                                    const std::function<void(CLI::App&)>& addMore)
{
    CLI::App line(description);
    line.add_option("--data-dir", options.host.dataFolder, "Where progress and settings are kept");
    // Replaces the first folder only, so the list must not be empty here.
    line.add_option("--assets", options.host.assetFolders.front(), "The asset folder")->check(CLI::ExistingDirectory);
    line.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.host.screenSize = ParseSize(text); },
        "The size of the window, such as 540x960");
    line.add_option("--backend-url", options.backendUrl, "A server's discovery address, instead of the built-in one");
    line.add_flag("--dev", options.host.editor, "Editor mode");
    if (addMore)
        addMore(line);

    try {
        line.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& problem) {
        // Prints the help or the error. Help gives 0, and every other code becomes 2.
        return line.exit(problem) == 0 ? 0 : BadOptionStatus;
    }
}

} // namespace grellan
