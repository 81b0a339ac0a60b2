/*
 * Points the game at a scripted server before it starts: the backend through the options, the
 * other services through a file in the data folder.
 */
#pragma once

#include "host/core/Files.h"
#include "host/net/Worker.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"

namespace grellan {

// The real game, with a server of the test's own as its backend, warehouse and log collector.
class OnlineTest : public GameTest {
protected:
    using Reply = ScriptedServer::Reply;

    OnlineTest()
    {
        driver.Options().backendUrl = server.Url("/get-endpoints");
        driver.Launched.Add(this, [] { WaitForThread::SetPatience(std::chrono::seconds(20)); });
        // Doubled braces are literal ones to fmt, and {0} is the server's origin.
        WriteData("services.json", fmt::format(R"({{"ProdDwhHost": "{0}", "ProdDwhCredential": "cHJvZA==",
            "DevDwhHost": "{0}/", "DevDwhCredential": "ZGV2", "ProdErrorCollectorHost": "{0}"}})",
                                               server.Url()));
    }

    std::string DataPath(const std::string& file) { return driver.Options().host.dataFolder + "/" + file; }
    void WriteData(const std::string& file, std::string_view contents) { Files::Replace(DataPath(file), contents); }

    // Ready before the constructor's body asks for its address, and gone before the base's
    // destructor quits the game.
    ScriptedServer server;
};

} // namespace grellan
