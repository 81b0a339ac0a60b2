/*
 * Prepares the driver before any launch and plays gesture scripts against the game, which Play
 * starts on first use.
 */
#include "support/GameTest.h"

#include "drive/Commands.h"
#include "host/core/Strings.h"

namespace grellan {

GameTest::GameTest()
{
    GameOptions& options = driver.Options();
    options.tutorial = false;
    options.host.assetFolders.push_back(ProgramFolder() + "/test-assets");
    options.host.assetFolders.push_back(assetFolder.Path());
    driver.Launched.Add(&_log, &LogWatch::Listen);
}

Value GameTest::Play(std::string_view script)
{
    if (!driver.IsRunning())
        driver.Start();
    Value report;
    // Lines that are no command are skipped, so the report stays that of the last command.
    for (const std::string& line : Split(script, '\n')) {
        try {
            if (IsCommand(line))
                report = RunCommand(driver, line);
        } catch (const Error& failure) {
            // Names the failing line.
            throw Error("{}: {}", Trim(line), failure.what());
        }
    }
    return report;
}

} // namespace grellan
