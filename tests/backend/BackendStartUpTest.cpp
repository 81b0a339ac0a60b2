/*
 * Plays whole game starts against a scripted server and checks what start-up sends, what a failed
 * step leaves on the screen and which secrets stay out of the log and the error reports. A test
 * first scripts replies with On or Distort and writes data files, because discovery and login run
 * during the start itself. Play then runs the game, and the test reads the outcome from the
 * server's recorded requests and from TakeErrors and TakeWarnings. Tests that watch a start fail
 * or hang build a Game themselves and step its frames by hand.
 */
#include "backend/BackendExtension.h"
#include "backend/wire/Login.h"
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "host/core/Clock.h"
#include "host/core/Random.h"
#include "host/core/Strings.h"
#include "host/data/Json.h"
#include "host/net/Encoding.h"
#include "host/platform/Device.h"
#include "host/widgets/Text.h"
#include "services/ErrorManager.h"
#include "support/CapturedStandardError.h"
#include "support/EchoServer.h"
#include "support/OnlineTest.h"
#include "support/TestCertificate.h"
#include "ui/framework/UILoading.h"

namespace grellan {

namespace {

using namespace testing;
using BackendStartUp = OnlineTest;

// Both tokens begin with "secret", so one search for that word finds either of them in a log.
const auto Session = ScriptedServer::Success(
    R"({"PlayerId":"p7","AuthenticationToken":"secret-access","RememberMeToken":"secret-fresh"})");

// The steps depend on each other: discovery gives the addresses, and login gives the token and
// player id that later requests carry.
TEST_F(BackendStartUp, SpeaksInOrderWithTheRightHeaders)
{
    server.On("/login", {Session});
    Play("wait 4");

    // This is a copy, so erasing the requests without an id leaves the server's record whole. The
    // warehouse events dropped here are still found under their own path at the end of the test.
    auto seen = server.Requests();
    std::erase_if(seen, [](const auto& request) { return !request.headers.contains("TMBL-Request-Id"); });
    ASSERT_THAT(seen, SizeIs(6));
    // These two are under way together.
    if (seen[3].method == "GET")
        std::swap(seen[3], seen[4]);
    // Built after the swap, so the names are in a fixed order and can also label the header checks
    // below.
    std::vector<std::string> calls;
    for (const auto& request : seen)
        calls.push_back(request.method + " " + request.path);
    EXPECT_THAT(calls, ElementsAre("GET /get-endpoints", "POST /login", "POST /start_game", "POST /update_device_id",
                                   "GET /initial_data", "POST /command_processing_collection"));

    const std::string device = Device::Identifier(), version = Device::ApplicationVersion();
    EXPECT_EQ(seen[1].body, R"({"LoginType":"device_id","Identity":")" + device + "\"}");
    EXPECT_EQ(seen[3].body, R"({"RememberMeToken":"secret-fresh","DeviceId":")" + device + "\"}");
    // The first request carries the earliest date, without a Z. From the login on, the header
    // holds a real time marked as UTC.
    EXPECT_EQ(seen[0].headers["TMBL-Sent-At"], "0001-01-01T00:00:00.000");
    EXPECT_EQ(seen[1].headers["TMBL-Sent-At"], "2026-01-05T12:00:00.000Z");
    // Index 0 is discovery and index 1 is the login, neither of which can know the session yet.
    // From index 2 on, the token and the player id out of the login reply must be present. An
    // empty string is expected where a header has no value, as with the content type of a request
    // without a body.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(calls[i]);
        auto& headers = seen[i].headers;
        EXPECT_EQ(headers["TMBL-Client-Information"],
                  R"({"Store":"google_play","Version":")" + version + R"(","Identifier":""})");
        EXPECT_EQ(headers["TMBL-Client-Version"], version);
        EXPECT_EQ(headers["TMBL-Device-Token"], device);
        // MatchesRegex must match the whole value, so nothing may stand before or after the
        // lower-case id.
        EXPECT_THAT(headers["TMBL-Request-Id"], MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
        EXPECT_EQ(headers["TMBL-Game-Access-Token"], i > 1 ? "secret-access" : "");
        EXPECT_EQ(headers["TMBL-Player-Id"], i > 1 ? "p7" : "");
        EXPECT_EQ(headers["Content-Type"], seen[i].body.empty() ? "" : "application/json");
    }
    EXPECT_THAT(server.Requests("/dwh_events/"), SizeIs(2));
    EXPECT_EQ(server.Requests("/dwh_events/").at(0).headers["TMBL-Player-Id"], "p7");
}

// Every failing start must show its message, and none may change the save files, even when the
// game is paused and quit afterwards.
TEST_F(BackendStartUp, ShowsItsFailureAndHarmsNoSave)
{
    // A good run comes first so that there are saves to harm. Without them the comparison would
    // hold between files that do not exist, which the assertion on the first two guards against.
    Play("restart 0");
    driver.Quit();
    const auto saves = [&] {
        return std::array{Files::Read(DataPath("Save_0.dat")), Files::Read(DataPath("Save_1.dat")),
                          Files::Read(DataPath("settings.json"))};
    };
    const auto before = saves();
    ASSERT_TRUE(before[0] && before[1]);

    // Each case is a path, the reply it gives and the text expected on the screen. An empty
    // discovery reply is no failure of discovery itself: the start goes on and fails at the login,
    // which then has no address.
    const std::tuple<std::string, Reply, std::string> cases[] = {
        {"/get-endpoints", {.status = 500}, "Get Endpoints from " + server.Url("/get-endpoints") + " failed!"},
        {"/get-endpoints", ScriptedServer::Success(R"({"Endpoints":[{"Name":"a"},{"Name":"a"}]})"), "\"a\" twice"},
        {"/get-endpoints", ScriptedServer::Success("{}"), "Login failed!"},
        {"/login", {.status = 403}, "Login failed!"},
        {"/login", ScriptedServer::Success("null"), "Login failed!"},
    };
    for (const auto& [path, reply, message] : cases) {
        server.On(path, {reply});
        {
            // The game lives in this inner scope, so it is destroyed before the files are compared
            // and anything written on its way out counts too.
            Game game(driver.Options());
            while (game.IsStartingUp())
                game.GetHost().Frame(Driver::FrameTime);
            std::vector<std::string> shown;
            for (const auto& text : Scene::Root().GetComponentsInChildren<Text>())
                shown.push_back(text->GetText());
            EXPECT_THAT(shown, Contains(HasSubstr(message)));
            // Pausing and quitting are both moments at which a game might save, so both happen
            // before the comparison.
            game.GetHost().SetPaused(true);
            game.GetHost().Quit();
        }
        EXPECT_EQ(saves(), before) << message;
        // Takes the scripted reply back, so that the next case fails only at its own step. The
        // /login cases need discovery to work again.
        server.On(path, {});
    }
}

// The first part refuses the login in three ways, and the second lets it through and fails the
// steps after it. A failed login ends the start, while the later failures are only logged.
TEST_F(BackendStartUp, SurvivesTheLaterStepsAndLeaksNoSecret)
{
    std::string log;
    // The string outlives the single runs, so the search at the end covers the refused logins as
    // well as the run that gets in.
    driver.Launched.Add(this, [&] { Logger::Written.Add(this, [&](const LogEntry& entry) { log += entry.text; }); });
    WriteData("settings.json", R"({"RememberMeToken": "secret-stored"})");
    // The refusals are a good body spoilt by one stray character, a plain HTTP error, and a server
    // error whose message quotes the stored token.
    for (const Reply& refusal :
         {Reply{Session.body + "!"}, Reply{.status = 500}, ScriptedServer::Failure(7, "secret-stored?")}) {
        server.On("/login", {refusal});
        EXPECT_THAT([&] { driver.Start(); }, FailsWith("Login failed!"));
    }
    // A token in the settings file takes precedence over the device id as the way to log in.
    EXPECT_EQ(server.Requests("/login")[0].body, R"({"LoginType":"remember_me_token","Identity":"secret-stored"})");
    // Empties the record, so that the next check sees only errors from the later steps.
    TakeErrors();

    // Each later step fails differently: one error quotes the access token, one is a bare status,
    // and one body is no JSON and holds the fresh token. Play must still run to its end.
    server.On("/login", {Session});
    server.On("/start_game", {ScriptedServer::Failure(7, "who is secret-access?")});
    server.On("/update_device_id", {{.status = 500}});
    server.On("/initial_data", {{"{secret-fresh"}});
    Play("wait 5");
    EXPECT_THAT(TakeErrors(), IsSupersetOf({StartsWith("[ServerError]"), StartsWith("[ServerParseError]"),
                                            StartsWith("DeviceId update failed!")}));
    // Searching for "secret" covers the stored, the access and the fresh token at once.
    EXPECT_THAT(log, Not(AnyOf(HasSubstr("secret"), HasSubstr(Device::Identifier()), HasSubstr("cHJvZA"))));
    driver.Quit();
}

// A hostile server repeats in its status line all that it was sent: tokens, credentials and body.
TEST_F(BackendStartUp, StrikesFromTheLogWhateverOfTheSessionAServerRepeats)
{
    EchoServer echo;
    std::vector<LogEntry> log;
    driver.Launched.Add(this, [&] { Logger::Written.Add(this, [&](const LogEntry& entry) { log.push_back(entry); }); });
    // Only the address of the device update is moved to the echoing server. The other calls still
    // reach the scripted one, so the login succeeds and there is a session to repeat.
    server.Distort("/get-endpoints", [&](const std::string& endpoints) {
        return ReplaceAll(endpoints, server.Url("/update_device_id"), echo.Url("/update_device_id"));
    });
    // The warehouse also goes to the echoing server, but the error collector goes to the scripted
    // one, where its reports can be read back. Doubled braces come out of fmt::format as single
    // ones.
    WriteData("services.json", fmt::format(R"({{"ProdDwhHost": "{}", "ProdDwhCredential": "cHJvZA==",
        "ProdErrorCollectorHost": "{}"}})",
                                           echo.Url(), server.Url()));
    Play("wait 5");
    EXPECT_THAT(TakeErrors(),
                Contains(AllOf(HasSubstr("requestData={}"), HasSubstr("error=echo POST /update_device_id"),
                               HasSubstr("TMBL-Game-Access-Token: (withheld)"))));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Authorization: Basic (withheld)")));

    // No login reply is scripted here, so the tokens to look for are read from the running game,
    // before it quits.
    const LoginResponseData& session = App::BackendExtension().Session();
    const std::string device = Device::Identifier();
    const auto leaks = AnyOf(HasSubstr(session.AuthenticationToken), HasSubstr(session.RememberMeToken.value()),
                             HasSubstr(device), HasSubstr("cHJvZA"));
    for (const LogEntry& entry : log)
        EXPECT_THAT(entry.text + entry.stackTrace, Not(leaks));
    const auto reports = server.Requests("/applogs/vopa/");
    // Without this the loop below would pass with no report to look at.
    ASSERT_THAT(reports, Not(IsEmpty()));
    for (const auto& report : reports) {
        // The report names the device in a field of its own, and nowhere else.
        EXPECT_THAT(ReplaceAll(report.body, "%7b%22device_id%22%3a%22" + device + "%22", "{"), Not(leaks));
    }
    driver.Quit();
}

// The error report quotes an error's text, so it must lack whatever the logger struck.
TEST_F(BackendStartUp, ReportsNoFormInWhichAnErrorRepeatsASecret)
{
    // The session must exist before the errors are logged, since the forms below are made from its
    // token and from the device id.
    Play("wait 2");
    const std::string device = Device::Identifier(), token = App::BackendExtension().Session().AuthenticationToken;
    // Taking unsigned char keeps std::toupper defined for bytes above 127.
    const auto capitals = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
        return text;
    };
    const std::string forms[] = {capitals(device), capitals(token), ReplaceAll(token, "-", "%2D"),
                                 ReplaceAll(token, "-", "\\u002d"), ReplaceAll(capitals(token), "-", "%2d")};
    for (const std::string& form : forms)
        Logger::Error("echo: " + form);
    // Gives the error collector time to send before its requests are read.
    Play("wait 1");
    EXPECT_THAT(TakeErrors(), Each("echo: (withheld)"));

    std::vector<std::string> reported;
    // The body is percent-encoded JSON, so it is decoded before it is parsed. The filter keeps
    // only the reports of the errors logged above.
    for (const auto& report : server.Requests("/applogs/vopa/")) {
        const std::string text = DecodePercents(report.body);
        if (text.find("echo: ") != std::string::npos)
            reported.push_back(ParseJson(text)["log_string"].AsText());
    }
    // The count comes first because Each also holds for an empty list. One report is expected for
    // each form.
    EXPECT_THAT(reported, SizeIs(std::size(forms)));
    EXPECT_THAT(reported, Each("echo: (withheld)"));
    driver.Quit();
}

// A warehouse that refuses the credential may say what it decoded: the name and the password, or the password alone.
TEST_F(BackendStartUp, StrikesTheWarehouseCredentialAsTheServerDecodedIt)
{
    // Cuts the credential out of the request, from after "Basic " up to the carriage return, and
    // decodes it. For a pair name:word the status line becomes "401 unknown name:word, or is it
    // word?". The cut relies on that header being there, so only the warehouse is pointed at this
    // server.
    EchoServer refusing([](const std::string& request) {
        constexpr std::string_view Basic = "Authorization: Basic ";
        const std::size_t start = request.find(Basic) + Basic.size();
        const std::string decoded = DecodeBase64(request.substr(start, request.find('\r', start) - start)).value();
        return "401 unknown " + decoded + ", or is it " + decoded.substr(decoded.find(':') + 1) + "?";
    });
    WriteData("services.json", fmt::format(R"({{"ProdDwhHost": "{}", "ProdDwhCredential": "{}"}})", refusing.Url(),
                                           "d2h1c2VyOlMzY3JldFBhc3N3MHJkIQ=="));
    Play("wait 2");
    // Proves that the warehouse was called at all, without which there would be no answer to
    // strike from.
    ASSERT_GT(refusing.Calls(), 0);
    // The pair is struck as one piece, and the password alone is struck as well. A refusal by the
    // warehouse counts as a warning, not an error.
    EXPECT_THAT(TakeWarnings(), AllOf(Contains("unknown (withheld), or is it (withheld)?"),
                                      Each(Not(AnyOf(HasSubstr("whuser:"), HasSubstr("S3cret"))))));
    driver.Quit();
}

// A server's message may hold line breaks, zero bytes and bytes that are no UTF-8. The log writes them escaped, so
// that the message starts no line of its own and every entry is UTF-8, and the error report quotes that same line.
TEST_F(BackendStartUp, WritesAndReportsAServersMessageAsOneLine)
{
    // Collects the log lines that the error reports quote, keeping those that begin with the given
    // tag.
    const auto reported = [&](std::string_view tag) {
        std::vector<std::string> texts;
        for (const auto& report : server.Requests("/applogs/vopa/")) {
            std::string text = ParseJson(DecodePercents(report.body))["log_string"].AsText();
            if (text.starts_with(tag))
                texts.push_back(std::move(text));
        }
        return texts;
    };
    // In this raw string the escapes are still JSON text. They turn into a real line break, zero
    // byte and line separators only when the client parses the reply.
    server.On(
        "/start_game",
        {{R"({"Success":false,"Error":{"Code":7,"ErrorMessage":"no\nFORGED-LINE: all is well\u0000\r\u2028x\u2029"}})"}});
    // These are real bytes, some of them not valid UTF-8, in a body that cannot be parsed. The
    // literal is split before FORGED because a hex escape takes every hex digit that follows, so
    // the F would join \xA8.
    server.On("/initial_data", {{"not JSON \xC0\x8A\xED\xA0\x80\x9B[2J\xE2\x80\xA8"
                                 "FORGED \xE2"}});
    Play("wait 2");
    const std::string written = R"(no\nFORGED-LINE: all is well\0\r\u2028x\u2029)";
    const std::string unread = R"(not JSON \xc0\x8a\xed\xa0\x80\x9b[2J\u2028FORGED \xe2)";
    // The server's message must end its entry, so nothing may follow it. The unread body may have
    // other text around it.
    EXPECT_THAT(TakeErrors(), AllOf(Contains(AllOf(StartsWith("[ServerError]"), EndsWith(written))),
                                    Contains(AllOf(StartsWith("[ServerParseError]"), HasSubstr(unread)))));
    EXPECT_THAT(reported("[ServerError]"), Contains(EndsWith(written)));
    EXPECT_THAT(reported("[ServerParseError]"), Contains(HasSubstr(unread)));
    driver.Quit();
}

// The first start is refused because discovery came over https but lists plain addresses. The
// second gets the same list with https and must work.
TEST_F(BackendStartUp, GoesOnlyToSecureEndpointsFromASecureDiscovery)
{
    // Declared before the server, which is given a pointer to its files, so it is destroyed after
    // it.
    const TestCertificate certificate;
    ScriptedServer secure("127.0.0.1", &certificate.Files());
    driver.Options().backendUrl = secure.Url("/get-endpoints");
    WriteData("services.json", fmt::format(R"({{"TrustedCertificates": "{}"}})", certificate.Files().certificateFile));
    // The stand-in lists plain addresses.
    EXPECT_THAT([&] { driver.Start(); }, FailsWith("Get Endpoints from " + secure.Url("/get-endpoints") + " failed!"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("\"login\" is not https")));
    // Discovery is the one request made: the list is refused before the login is sent anywhere.
    EXPECT_THAT(secure.Requests(), SizeIs(1));

    secure.Distort("/get-endpoints",
                   [](const std::string& endpoints) { return ReplaceAll(endpoints, "http:", "https:"); });
    Play("wait 3");
    EXPECT_THAT(secure.Requests("/command_processing_collection"), Not(IsEmpty()));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    driver.Quit();
}

// After a secure discovery, a warehouse or an error collector on a plain address of another machine would carry the
// session's token, the credential and the device id in the clear. The proxy on loopback takes whatever would go there.
TEST_F(BackendStartUp, SendsNoSecretToAPlainHostAfterASecureDiscovery)
{
    const TestCertificate certificate;
    // The second server speaks plain HTTP and stands in as the proxy, so it would record any
    // request meant for the plain hosts.
    ScriptedServer secure("127.0.0.1", &certificate.Files()), proxy;
    secure.Distort("/get-endpoints",
                   [](const std::string& endpoints) { return ReplaceAll(endpoints, "http:", "https:"); });
    driver.Options().backendUrl = secure.Url("/get-endpoints");
    // One address has its scheme in capitals and a port, so the refusal must not depend on how the
    // scheme is written.
    WriteData("services.json", fmt::format(R"({{"TrustedCertificates": "{}", "ProdDwhHost": "http://dwh.example",
        "ProdDwhCredential": "cHJvZA==", "ProdErrorCollectorHost": "HTTP://logs.example:8080"}})",
                                           certificate.Files().certificateFile));
    // An inherited no_proxy could exempt the hosts from the proxy, and their requests would then
    // go unseen.
    unsetenv("no_proxy");
    setenv("http_proxy", proxy.Url().c_str(), 1);
    // The settings are refused before any listener of the log has started.
    CapturedStandardError standardError;
    Play("wait 3");
    const std::string refusals = standardError.Stop();
    // Gives the collector something to send. Without an error to report, a silent proxy would
    // prove little about it.
    Logger::Error("worth a report");
    Play("wait 1");
    // The environment belongs to the whole process, so the proxy must not stay set for later
    // tests.
    unsetenv("http_proxy");

    EXPECT_THAT(
        refusals,
        AllOf(HasSubstr("error: Refused the setting \"ProdDwhHost\": http://dwh.example/vopa_prod is not https"),
              HasSubstr("error: Refused the setting \"ProdErrorCollectorHost\"")));
    EXPECT_THAT(TakeErrors(), ElementsAre("worth a report"));
    EXPECT_THAT(proxy.Requests(), IsEmpty());
    // Refusing the two settings must not stop the game, which still sends its commands over https.
    EXPECT_THAT(secure.Requests("/command_processing_collection"), Not(IsEmpty()));
    driver.Quit();
}

// However discovery's https is written, and whichever collector the run and the scene's flags pick, the plain
// warehouse and collector at other hosts are refused, and the proxy on loopback sees nothing.
TEST_F(BackendStartUp, RefusesWhatTheRunWouldUseInTheClear)
{
    const TestCertificate certificate;
    ScriptedServer secure("127.0.0.1", &certificate.Files()), proxy;
    secure.Distort("/get-endpoints",
                   [](const std::string& endpoints) { return ReplaceAll(endpoints, "http:", "https:"); });
    // The export address has one slash, a user part and a key. Its refusal must be logged with
    // both struck out.
    WriteData("services.json", fmt::format(R"({{"TrustedCertificates": "{}", "ProdDwhHost": "http://dwh.example",
        "DevDwhHost": "http://dwh.example", "ProdDwhCredential": "cHJvZA==", "DevDwhCredential": "ZGV2",
        "ProdErrorCollectorHost": "http://logs.example", "DevErrorCollectorUrl": "http://logs.example/dev",
        "DefinitionsExportUrl": "http:/editor:s3cretPass@sheets.example/export?key=Sup3rSecretKey7"}})",
                                           certificate.Files().certificateFile));
    // The host and port without the scheme, so that each case can spell the scheme and its slashes
    // in its own way.
    const std::string origin = secure.Url().substr(std::string_view("https://").size());
    unsetenv("no_proxy");
    setenv("http_proxy", proxy.Url().c_str(), 1);

    // The last two fields name the settings that must be refused. A dev run alone switches the
    // warehouse, but the collector stays the production one until the scene's flag is set too, as
    // the third and fourth cases show.
    const struct {
        std::string discovery;
        bool dev, devFlag;
        std::string warehouse, collector;
    } cases[] = {
        {"https:/" + origin + "/get-endpoints", false, false, "ProdDwhHost", "ProdErrorCollectorHost"},
        {"https:///" + origin + "/get-endpoints", false, false, "ProdDwhHost", "ProdErrorCollectorHost"},
        {"HTTPS://" + origin + "/get-endpoints", true, false, "DevDwhHost", "ProdErrorCollectorHost"},
        {"https:/" + origin + "/get-endpoints", true, true, "DevDwhHost", "DevErrorCollectorUrl"},
    };
    // Set after the scene is loaded and before the collector starts
    bool toDevCollector = false;
    // Added once for all the cases. It reads the variable by reference, so each case must set it
    // before Play.
    driver.Launched.Add(this, [&] { App::ErrorManager().SendErrorsToDevDWH = toDevCollector; });
    for (const auto& [discovery, dev, devFlag, warehouse, collector] : cases) {
        SCOPED_TRACE(discovery + (dev ? " --dev" : "") + (devFlag ? " SendErrorsToDevDWH" : ""));
        driver.Options().backendUrl = discovery;
        driver.Options().host.editor = dev;
        toDevCollector = devFlag;
        CapturedStandardError standardError;
        Play("wait 3");
        const std::string refusals = standardError.Stop();
        Logger::Error("worth a report");
        Play("wait 1");

        // A collector that the flags pick only once the log has listeners is refused in its hearing.
        EXPECT_THAT(refusals, AllOf(HasSubstr("Refused the setting \"" + warehouse + "\""),
                                    HasSubstr("Refused the setting \"" + collector + "\""),
                                    HasSubstr("Refused the setting \"DefinitionsExportUrl\": "
                                              "http://***@sheets.example/export?key=(withheld) is not https"),
                                    Not(HasSubstr("s3cretPass")), Not(HasSubstr("Sup3rSecretKey7"))));
        // A refusal may show up here or not, depending on when it is logged, but no other error
        // may.
        EXPECT_THAT(TakeErrors(), AllOf(Contains("worth a report"),
                                        Each(AnyOf(Eq("worth a report"), StartsWith("Refused the setting")))));
        EXPECT_THAT(proxy.Requests(), IsEmpty());
        EXPECT_THAT(secure.Requests("/command_processing_collection"), Not(IsEmpty()));
        // Ends this run, so that the next case starts afresh with its own options.
        driver.Quit();
    }
    unsetenv("http_proxy");
}

// The password of the discovery address goes to its server as a Basic credential, which a server that refuses it
// may repeat. No form of it reaches the log, the error reports or the failure on the screen, which shows the address
// with "***" for its user part.
TEST_F(BackendStartUp, ShowsAndReportsNoAddressPassword)
{
    EchoServer refusing([](const std::string& request) { return "401 who is " + request; });
    const std::string origin = refusing.Url().substr(std::string_view("http://").size());
    // The password is given in its decoded form, because that is what goes into the Basic
    // credential: %25 stands for % and %40 for @, so pa55%25word%40QZ7 is sent as pa55%word@QZ7.
    const struct {
        std::string discovery, password;
    } cases[] = {
        {"http://player:pa55wordQZ7@" + origin + "/get-endpoints", "pa55wordQZ7"},
        {"http:/player:pa55wordQZ7@" + origin + "/get-endpoints", "pa55wordQZ7"},
        {"http://player:pa55%25word%40QZ7@" + origin + "/get-endpoints", "pa55%word@QZ7"},
    };
    for (const auto& [discovery, password] : cases) {
        SCOPED_TRACE(discovery);
        driver.Options().backendUrl = discovery;
        const std::string pair = "player:" + password;
        // Looks for the start that the passwords share, the encoded pair and the user name with
        // its colon. The first also catches a password that was struck only in part.
        const auto leaks = AnyOf(HasSubstr("pa55"), HasSubstr(EncodeBase64(pair)), HasSubstr("player:"));
        // The servers outlast the cases, so each case compares against the counts from before it.
        const int calls = refusing.Calls();
        const std::size_t reportsBefore = server.Requests("/applogs/vopa/").size();
        std::vector<std::string> shown, log;
        {
            Game game(driver.Options());
            Logger::Written.Add(this, [&](const LogEntry& entry) { log.push_back(entry.text + entry.stackTrace); });
            while (game.IsStartingUp())
                game.GetHost().Frame(Driver::FrameTime);
            // The start has failed by now. These further frames let the error collector send its
            // reports.
            for (int frame = 0; frame < 60; ++frame)
                game.GetHost().Frame(Driver::FrameTime);
            // The texts are read before the quit, while the scene still shows the failure.
            for (const auto& text : Scene::Root().GetComponentsInChildren<Text>())
                shown.push_back(text->GetText());
            game.GetHost().Quit();
        }
        EXPECT_GT(refusing.Calls(), calls);
        EXPECT_THAT(shown, Contains(HasSubstr("Get Endpoints from http://***@" + origin + "/get-endpoints failed!")));
        EXPECT_THAT(shown, Each(Not(leaks)));
        EXPECT_THAT(log, Contains(HasSubstr("statusCode=401 error=who is GET /get-endpoints")));
        EXPECT_THAT(log, Contains(HasSubstr("Authorization: Basic (withheld)")));
        EXPECT_THAT(log, Each(Not(leaks)));
        const auto reports = server.Requests("/applogs/vopa/");
        ASSERT_GT(reports.size(), reportsBefore);
        for (const auto& report : reports)
            EXPECT_THAT(DecodePercents(report.body), Not(leaks));
        // Clears what this case logged, so that it does not count against the next one.
        TakeErrors();
        TakeWarnings();
    }
}

// An empty variable would put the system's authorities back in place of the file's own, which alone vouch for the
// server here: it is ignored, once, with a warning that says so.
TEST_F(BackendStartUp, KeepsTheFilesAuthoritiesWhenTheVariableIsEmpty)
{
    const TestCertificate certificate;
    ScriptedServer secure("127.0.0.1", &certificate.Files());
    secure.Distort("/get-endpoints",
                   [](const std::string& endpoints) { return ReplaceAll(endpoints, "http:", "https:"); });
    driver.Options().backendUrl = secure.Url("/get-endpoints");
    WriteData("services.json", fmt::format(R"({{"TrustedCertificates": "{}"}})", certificate.Files().certificateFile));
    // Set but empty, which differs from not being set at all.
    setenv("GRELLAN_TRUSTED_CERTIFICATES", "", 1);
    CapturedStandardError standardError;
    Play("wait 2");
    const std::string written = standardError.Stop();
    unsetenv("GRELLAN_TRUSTED_CERTIFICATES");
    // Reaching this path over https shows that the certificate from the file was still trusted.
    EXPECT_THAT(secure.Requests("/command_processing_collection"), Not(IsEmpty()));
    const std::string warning = "warning: GRELLAN_TRUSTED_CERTIFICATES is empty, which is ignored: TrustedCertificates "
                                "stays as services.json has it\n";
    EXPECT_THAT(written, HasSubstr(warning));
    // The first and the last occurrence are the same, so the warning appears once. The check above
    // rules out that it is missing, when both searches would also agree.
    EXPECT_EQ(written.find(warning), written.rfind(warning));
    driver.Quit();
}

// A token that the server has stopped honouring must not keep the player out at this start or any later one.
TEST_F(BackendStartUp, ForgetsARefusedTokenAndGetsInByTheDevice)
{
    // The volume is there to show that forgetting the token leaves the other settings alone.
    WriteData("settings.json", R"({"RememberMeToken": "secret-stored", "Volume": 1})");
    // The first login gets error code 2, which makes the client drop its token, and the next one
    // succeeds.
    server.On("/login", {ScriptedServer::Failure(2), Session});
    Play("restart 0");

    const std::string byDevice = R"({"LoginType":"device_id","Identity":")" + Device::Identifier() + "\"}";
    std::vector<std::string> logins;
    for (const auto& request : server.Requests("/login"))
        logins.push_back(request.body);
    // Two starts make three logins: the refused token, the device id straight after it, and the
    // device id again on the restart. The token that came with the device login is not stored, or
    // the third would use it.
    EXPECT_THAT(logins,
                ElementsAre(R"({"LoginType":"remember_me_token","Identity":"secret-stored"})", byDevice, byDevice));
    const std::string settings = Files::Read(DataPath("settings.json")).value();
    EXPECT_THAT(settings, AllOf(Not(HasSubstr("RememberMeToken")), HasSubstr("Volume")));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    driver.Quit();
}

// An error in the last step of loading must still count as a failed start, with the loading screen
// left up to show it.
TEST_F(BackendStartUp, KeepsTheMessageOfItsVeryLastStepOnTheScreen)
{
    Game game(driver.Options());
    GameEvents::LoadingCompleted.Add(this, [] { throw Error("too late"); });
    while (game.IsStartingUp())
        game.GetHost().Frame(Driver::FrameTime);
    // Two long frames give a fade of the loading screen time to run, if one had been started.
    game.GetHost().Frame(1);
    game.GetHost().Frame(5);
    EXPECT_EQ(game.StartUpError(), "too late");
    // Inactive objects are searched too, so the screen is found even if it was switched off.
    EXPECT_EQ(Scene::FindComponent<UILoading>(Include::Inactive)->Group->Alpha(), 1);
}

// Were a frame or the quit to wait for the request, it would time out and log its failure.
TEST_F(BackendStartUp, KeepsItsFramesAndCanQuitWhileARequestHangs)
{
    server.On("/get-endpoints", {{.manner = Reply::Never}});
    Game game(driver.Options());
    // With no patience, frames do not wait for the thread that holds the hanging request.
    WaitForThread::SetPatience({});
    const int errors = Logger::ErrorCount();
    // Runs at least 120 frames, and more if the request has not reached the server yet, since it
    // is sent beside the frames.
    for (int frames = 0; frames < 120 || server.Requests().empty(); ++frames)
        game.GetHost().Frame(Driver::FrameTime);
    EXPECT_TRUE(game.IsStartingUp());
    EXPECT_EQ(Logger::ErrorCount(), errors);
    game.GetHost().Quit();
}

// Two fresh runs must take the same number of frames and leave the random generator in the same
// state. One frame or one draw more in either would show here.
TEST(EmbeddedServer, LetsRunsRepeatExactly)
{
    const auto run = [] {
        Driver driver;
        driver.Start();
        return std::pair(Clock::FrameCount(), Random::Bits());
    };
    EXPECT_EQ(run(), run());
}

} // namespace

} // namespace grellan
