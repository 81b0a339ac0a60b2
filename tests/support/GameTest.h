#pragma once

#include "drive/Driver.h"
#include "support/Goods.h"
#include "support/HostTest.h"

namespace grellan {

// The real game with its shipped scene, under the driver and without the tutorial. A test arranges what it needs
// (options, assets of its own, then the state of the started game) and plays by gestures.
class GameTest : public testing::Test, public Tracked, protected Goods {
protected:
    GameTest();
    ~GameTest() override { driver.Quit(); }

    // Runs script lines, starting the game first if need be, and gives the last one's report. Throws on failure.
    Value Play(std::string_view script);
    // Adds a file, named with its extension, that hides the shipped one.
    void WriteAsset(const std::string& file, std::string_view contents) { WriteFile(assetFolder, file, contents); }

    std::vector<std::string> TakeErrors() { return _log.TakeErrors(); }
    std::vector<std::string> TakeWarnings() { return _log.TakeWarnings(); }

private:
    LogWatch _log;

protected:
    TemporaryFolder assetFolder;
    Driver driver;
};

} // namespace grellan
