/*
 * Tests loading the game's definition tables from a scripted server in place of the packaged ones.
 * The fixture begins with a good reply for each table; a test replaces some replies and then calls
 * Load, which publishes them, builds the scene and collects what the start-up reported. Failures
 * are checked twice: the start-up gives one short answer, while the log has an entry for each bad
 * table.
 */
#include "app/GameClasses.h"
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "host/data/Json.h"
#include "host/net/AnswerBudget.h"
#include "host/net/Http.h"
#include "host/net/Worker.h"
#include "host/platform/Configuration.h"
#include "support/HostTest.h"
#include "support/ScriptedServer.h"

namespace grellan {

namespace {

using namespace testing;

class OnlineDefinitions : public HostTest {
protected:
    // Exports the shipped tables.
    OnlineDefinitions()
    {
        DefinitionsData().ForEachTable([&](std::string_view sheet, auto&) {
            const auto table = AssetStore::ReadFile(fmt::format("definitions/{}.json", sheet));
            Export(sheet, {PrintJson(ParseJson(table.value()))});
        });
        // Takes the place of the shipped Tutorials table with a single record.
        Export("Tutorials", {R"([{"Id":"One"}])"});
    }

    // Keeps one reply per sheet, the latest winning. It has no effect after Load, which copies the
    // replies to the server.
    void Export(std::string_view sheet, const ScriptedServer::Reply& reply) { exports[std::string(sheet)] = reply; }

    // What the start-up step answered, with the address's own query, if any
    std::vector<std::string> Load(const std::string& query = {})
    {
        // The address's own query comes first, so the expected request reads query, ampersand,
        // action and sheet; without one the ampersand is left out too.
        for (const auto& [sheet, reply] : exports)
            server.On(fmt::format("/export?{}{}action=get&sheet={}", query, query.empty() ? "" : "&", sheet), {reply});
        RegisterGameClasses();
        Configuration::Set("DefinitionsExportUrl", server.Url("/export") + (query.empty() ? "" : "?" + query));
        WaitForThread::SetPatience(std::chrono::seconds(20));
        Build("{AppController: {}, Definitions: {LoadDefinitionsOnline: true}, VostrelGameSave: {}, PlayerController: "
              "{}}");
        std::vector<std::string> answers;
        // Both outcomes go into one list, so a start-up that reported twice, or both finished and
        // failed, would show.
        GameEvents::DefinitionsLoaded.Add(this, [&] { answers.push_back("done"); });
        AppController::instance()->OnFailed.Add(this, [&](const std::string& error) { answers.push_back(error); });
        Frames(5);
        return answers;
    }

    std::map<std::string, ScriptedServer::Reply> exports;
    ScriptedServer server;
};

TEST_F(OnlineDefinitions, ReplaceThePackagedOnes)
{
    Export("Variables", {R"([{"Id":"Fetched","IntValue":7}])"});
    EXPECT_THAT(Load(), ElementsAre("done"));
    EXPECT_EQ(App::Definitions().GetVariableDefinition("Fetched").IntValue, 7);
}

TEST_F(OnlineDefinitions, FailOnceWithTheNameOfTheFirstBadTable)
{
    Export("Jobs", {R"("Incorrect Password.")"});
    // An empty list is valid JSON but no usable table, and it is refused with the same message as
    // unreadable content.
    Export("Skins", {"[]"});
    Export("Offers", {.status = 404});
    Export("Blockers", {R"([{"cut)"});
    // Four tables are bad, yet the start-up fails once, with the table that is also first in the
    // log.
    EXPECT_THAT(Load(), ElementsAre("The table Jobs could not be loaded"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[DefinitionsOnlineLoader] Wrong password, Jobs",
                            "[DefinitionsOnlineLoader] Wrong content (not json): [], Skins",
                            "[DefinitionsOnlineLoader] WebRequest.result: ProtocolError, error: Not Found, Offers",
                            EndsWith(", Blockers")));
}

TEST_F(OnlineDefinitions, KeepThePasswordOfTheirAddressOutOfTheLog)
{
    // The server repeats the password in two guises: encoded as in the address, and decoded inside
    // JSON with other letter case and an escaped slash. Both must be withheld, while the text
    // around them stays readable.
    Export("Products", {"<p>Denied: /export?user=developer&password=x7%2Bk/Q%3D&action=get&sheet=Products</p>"});
    Export("Jobs", {R"({"password":"X7+K\/q="})"});
    EXPECT_THAT(Load("user=developer&password=x7%2Bk/Q%3D"), ElementsAre("The table Products could not be loaded"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("user=(withheld)&password=(withheld)&action"),
                                          HasSubstr(R"x({"password":"(withheld)"})x")));
}

// A table of many tiny records is small on the wire, but would hold many times its bytes once read.
TEST_F(OnlineDefinitions, FailWithTheAddressOfATableThatSwellsOnceParsed)
{
    std::string records = "[";
    // With the limit of 65536 this writes 32768 records, each an object holding one text. That
    // makes 65536 values before the enclosing list is counted.
    for (std::size_t i = 0; i < AnswerBudget::MostValues / 2; ++i)
        records += R"({"Id":"a"},)";
    // Turns the comma after the last record into the closing bracket, so the table is well formed
    // and fails only for its size.
    records.back() = ']';
    Export("Products", {records});
    EXPECT_THAT(Load(), ElementsAre("The table Products could not be loaded"));
    EXPECT_THAT(TakeErrors(), ElementsAre("The answer from " + server.Url("/export?action=get&sheet=Products") +
                                          " holds more than 65536 values, Products"));
}

TEST_F(OnlineDefinitions, FailWithTheNameOfATableThatTakesTooLong)
{
    // Every table is asked for at once, so the deadline has to leave the others time to answer on a busy machine.
    Export("Start", {.manner = ScriptedServer::Reply::Never});
    // Must be set before Load, which sends the requests, and stays far below the patience given to
    // waiting threads there, so the request gives up first.
    Http::SetTimeout(1);
    EXPECT_THAT(Load(), ElementsAre("The table Start could not be loaded"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("[DefinitionsOnlineLoader] WebRequest.result: TimedOut, "),
                                                EndsWith(", Start"))));
}

} // namespace

} // namespace grellan
