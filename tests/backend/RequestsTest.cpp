#include "backend/BackendTest.h"
#include "backend/tracking/DwhEventTracking.h"
#include "host/core/Clock.h"
#include "host/core/Strings.h"
#include "host/net/AnswerBudget.h"
#include "host/platform/Configuration.h"
#include "support/TestCertificate.h"

namespace grellan {

namespace {

using namespace testing;
using namespace std::string_literals;
using BackendRequests = BackendTest;

TEST_F(BackendRequests, MeetEachFaultWithItsCodesAttemptsAndWaits)
{
    const Reply fine{R"({"Success":true})"};
    const auto deflated =
        "\x78\x9c\xab\x56\x0a\x2e\x4d\x4e\x4e\x2d\x2e\x56\xb2\x2a\x29\x2a\x4d\xad\x05\x00\x31\xaf\x06\x10"s;
    const struct {
        std::vector<Reply> replies;
        int allowed, attempts, code, status;
        double waited;
        std::string message;
    } cases[] = {
        {{{.status = 403}}, 3, 1, 3001, 403, 0, "Forbidden"},
        {{{.status = 404}}, 0, 1, 3001, 404, 0.5, "Not Found"},
        {{{.status = 500}}, 3, 3, 3001, 500, 3.5, "Internal Server Error"},
        {{{.status = 500}}, 8, 5, 3001, 500, 15.5},
        {{{.status = 500}, {.status = 503}, fine}, 3, 3, 0, 0, 1.5},
        {{{.body = fine.body, .manner = Reply::CutShort}}, 2, 2, 3001, 5002, 1.5},
        {{{""}}, 3, 1, 3002, 0, 0, "Empty response received! data="},
        {{{"null"}}, 3, 1, 3002, 0, 0, "Empty response received! data=null"},
        {{{"{oops"}}, 3, 1, 3002, 0, 0, " data={oops"},
        {{{std::string(20'000, ' ') + fine.body}}, 3, 1, 0, 0, 0},
        {{{std::string(20'000, ' ') + "{long"}}, 3, 1, 3002, 0, 0, "malformed"},
        {{{"[" + std::string(1 << 20, '7') + "]"}}, 3, 1, 3002, 0, 0, "holds a token of more than 65536 bytes"},
        {{{R"({"Time":"noon"})"}}, 3, 1, 3002, 0, 0, "expected a date"},
        {{{.body = Gzip(fine.body), .encoding = "gzip"}}, 3, 1, 0, 0, 0},
        {{{.body = deflated, .encoding = "deflate"}}, 3, 1, 0, 0, 0},
        {{{.body = fine.body, .encoding = "gzip"}}, 1, 1, 3001, 5003, 0.5},
        {{{.body = Gzip(std::string(33 << 20, ' ') + fine.body), .encoding = "gzip"}}, 1, 1, 3001, 5003, 0.5},
        {{{.body = Gzip("[null" + ReplaceAll(std::string(40, ','), ",", std::string(50'000, ' ') + ",true") + "]"),
           .encoding = "gzip"}},
         3,
         1,
         3002,
         0,
         0,
         "holds a token of more than 65536 bytes"},
    };
    for (char path = 'a'; const auto& expected : cases) {
        const std::string route = {'/', path++};
        SCOPED_TRACE(route);
        server.On(route, expected.replies);
        const double began = Clock::RealTime();
        const auto response =
            Await(backend.RequestSender().SendGetAsync<ResponseData>(server.Url(route), expected.allowed));

        EXPECT_EQ(response.Success, expected.code == 0);
        EXPECT_EQ(response.Error.Code, expected.code);
        EXPECT_EQ(response.Error.StatusCode, expected.status);
        EXPECT_THAT(response.Error.ErrorMessage, HasSubstr(expected.message));
        EXPECT_LT(response.Error.ErrorMessage.size(), 1024) << "an answer is quoted no more than its head";
        EXPECT_NEAR(Clock::RealTime() - began, expected.waited, 0.2);
        EXPECT_THAT(TakeErrors(), SizeIs(expected.code == 3001));
        auto seen = server.Requests(route);
        ASSERT_THAT(seen, SizeIs(expected.attempts));
        EXPECT_EQ(seen.back().headers["TMBL-Retry-No"], std::to_string(expected.attempts - 1));
        EXPECT_EQ(seen.back().headers["TMBL-Request-Id"], seen.front().headers["TMBL-Request-Id"]);
    }
}

TEST_F(BackendRequests, ThatReachNoServerGetATransportCode)
{
    const auto statusOf = [&](const std::string& url) {
        return Await(backend.RequestSender().SendGetAsync<ResponseData>(url, 1)).Error.StatusCode;
    };
    EXPECT_EQ(statusOf("http://127.0.0.1:1/refused"), 5002);
    EXPECT_EQ(statusOf("https" + server.Url("/").substr(4)), 5002);
    for (const char* url : {"", "file:///etc/hostname", "ftp://127.0.0.1/", "127.0.0.1/login"})
        EXPECT_EQ(statusOf(url), 5003) << url;
    server.On("/hang", {{.manner = Reply::Never}});
    Http::SetTimeout(0.05);
    EXPECT_EQ(statusOf(server.Url("/hang")), 5000);

    backend.SetSessionData({.PlayerId = "7\r\nX-Smuggled: yes"});
    EXPECT_EQ(statusOf(server.Url("/never-sent")), 5003);
    EXPECT_THAT(server.Requests("/never-sent"), IsEmpty());
    EXPECT_THAT(TakeErrors(), SizeIs(8));
}

// A redirect chooses where a request goes next, and it would take the player's tokens along.
TEST_F(BackendRequests, FollowNoRedirectAndCarryNothingAlongOne)
{
    ScriptedServer far("127.0.0.2");
    backend.SetSessionData({.PlayerId = "p7", .AuthenticationToken = "secret-access"});
    const std::tuple<int, std::string> redirects[] = {
        {307, far.Url("/login")}, {308, far.Url("/login")}, {301, server.Url("/here")}};
    for (const auto& [status, location] : redirects) {
        SCOPED_TRACE(status);
        const std::string route = fmt::format("/moved{}", status);
        server.On(route, {{.status = status, .location = location}});
        const auto response =
            Await(backend.RequestSender().SendDataAsync<ResponseData>(server.Url(route), LoginRequestData{}, 1));
        EXPECT_EQ(response.Error.Code, ClientErrorCodes::RequestTimeout);
        EXPECT_EQ(response.Error.StatusCode, status);
        EXPECT_EQ(server.Requests(route).at(0).headers["TMBL-Game-Access-Token"], "secret-access");
    }
    EXPECT_THAT(server.Requests("/here"), IsEmpty());
    EXPECT_THAT(far.Requests(), IsEmpty());
    EXPECT_THAT(TakeErrors(), SizeIs(3));

    // A public document may be fetched through one, since such a request carries nothing of its own.
    server.On("/sheet", {{.status = 302, .location = far.Url("/sheet")}});
    far.On("/sheet", {{"a,1"}});
    EXPECT_EQ(Await(Http::Get(server.Url("/sheet"))).body, "a,1");
    ASSERT_THAT(far.Requests(), SizeIs(1));
    EXPECT_FALSE(far.Requests()[0].headers.contains("TMBL-Game-Access-Token"));
    const auto carrying = [&](HttpRequest request) {
        request.url = server.Url("/sheet");
        request.followRedirects = true;
        return Await(Http::Send(std::move(request))).result;
    };
    EXPECT_EQ(carrying({.headers = {{"TMBL-Game-Access-Token", "secret-access"}}}), HttpResult::InvalidRequest);
    EXPECT_EQ(carrying({.method = "POST", .body = "secret-access"}), HttpResult::InvalidRequest);
    EXPECT_THAT(far.Requests(), SizeIs(1));
    // Followed, this one would talk to a server that speaks another language until that one gave up.
    server.On("/sideways", {{.status = 302, .location = "ftp" + server.Url("/").substr(4)}});
    EXPECT_THAT(Await(Http::Get(server.Url("/sideways"))).error, HasSubstr("\"ftp\" not supported"));
}

// An answer that cannot be read is quoted in its error by its head alone, which says what it is: the error is kept,
// logged and reported, and a whole answer may be 32 MiB.
TEST_F(BackendRequests, QuoteAHugeBrokenAnswerByItsHeadAlone)
{
    const std::string body = R"({"Success":true,"Time":")" + std::string(30 << 20, '9');
    server.On("/start_game", {{body}});
    Discover();
    backend.SetSessionData({.PlayerId = "p7"});
    const auto response = Await(backend.StartGameAsync());
    EXPECT_THAT(response.Error.ErrorMessage,
                EndsWith(" data=" + body.substr(0, 512) + fmt::format("... ({} bytes more)", body.size() - 512)));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[ServerParseError] Server sent wrong data! error=" + response.Error.ErrorMessage));
}

// Each line of a request names its address, and the address's user part holds a password.
TEST_F(BackendRequests, LogTheUserPartOfTheirAddressAsStars)
{
    std::vector<std::string> lines;
    Logger::Written.Add(this, [&](const LogEntry& entry) { lines.push_back(entry.text); });
    server.On("/refused", {{.status = 401}});
    Await(backend.RequestSender().SendGetAsync<ResponseData>(
        ReplaceAll(server.Url("/refused"), "//", "//whuser:pa55word@"), 1));

    EXPECT_EQ(server.Requests("/refused").at(0).headers["Authorization"], "Basic d2h1c2VyOnBhNTV3b3Jk");
    EXPECT_THAT(lines,
                AllOf(SizeIs(2), Each(AllOf(HasSubstr(" GET http://***@127.0.0.1:"), Not(HasSubstr("pa55word"))))));
    TakeErrors();
}

// A secure discovery that lists plain endpoints would have the device id and the tokens sent in the clear.
TEST_F(BackendRequests, TakeOnlySecureEndpointsFromASecureDiscovery)
{
    const TestCertificate certificate;
    ScriptedServer secure("127.0.0.1", &certificate.Files());
    Configuration::Set("TrustedCertificates", certificate.Files().certificateFile);
    const std::string origin = secure.Url(), plain = "http" + origin.substr(5);
    std::string discovery = secure.Url("/get-endpoints");
    const auto discover = [&](const std::string& endpoints) {
        secure.On("/get-endpoints", {ScriptedServer::Success(endpoints)});
        return Await(backend.GetEndpointsAsync(discovery));
    };
    const auto listing = [&](const std::string& login, const std::string& initialData) {
        return fmt::format(R"({{"Endpoints":[{{"Name":"login","Url":"{}"}},{{"Name":"applogs","Url":""}}],
            "InitialDataUrls":[["{}"]]}})",
                           login, initialData);
    };

    const struct {
        std::string endpoints, refusal;
    } refused[] = {
        {listing(plain + "/login", origin + "/initial_data"), "\"login\" is not https"},
        {listing(origin + "/login", plain + "/initial_data"), "an initial data address is not https"},
        {listing("ftp://127.0.0.1/login", origin + "/initial_data"), "\"login\" is not https"},
        {listing("http:/" + origin.substr(8) + "/login", origin + "/initial_data"), "\"login\" is not https"},
        {listing("https:" + origin.substr(8) + "/login", origin + "/initial_data"), "\"login\" is not https"},
        {listing(origin + "/login", "HTTP:///" + origin.substr(8) + "/initial_data"), "an initial data address"},
    };
    // However discovery's own https is written
    for (const std::string& written : {origin, "https:/" + origin.substr(8), "HTTPS:///" + origin.substr(8)}) {
        discovery = written + "/get-endpoints";
        for (const auto& [endpoints, refusal] : refused) {
            SCOPED_TRACE(discovery + " " + endpoints);
            const ResponseData response = discover(endpoints);
            EXPECT_FALSE(response.Success);
            EXPECT_THAT(response.Error.Message, HasSubstr(refusal));
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(refusal)));
            EXPECT_EQ(backend.GetUrl("login"), "");
        }
    }

    ASSERT_TRUE(discover(listing("HTTPS:/" + origin.substr(8) + "/login", origin + "/initial_data")).Success);
    EXPECT_TRUE(Await(backend.LoginAsync({.LoginType = "device_id", .Identity = "device"})).Success);
    EXPECT_THAT(secure.Requests("/login"), SizeIs(1));

    // Without the test's own authority, the server is a stranger.
    Configuration::Set("TrustedCertificates", "");
    EXPECT_EQ(discover(listing(origin + "/login", "")).Error.StatusCode, 5002);
    TakeErrors();
}

TEST_F(BackendRequests, TakeADiscoveryWithoutInitialDataForOneThatNeedsNone)
{
    struct : IDataParser {
        int blocks = 0;
        void ParseData(const InitialDataResponse&) override { ++blocks; }
    } parser;
    server.On("/get-endpoints", {ScriptedServer::Success(R"({"Endpoints":[]})")});
    Discover();
    EXPECT_TRUE(Await(backend.LoadInitialData(parser)));
    EXPECT_EQ(parser.blocks, 0);
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(BackendRequests, UseTheProxyExceptOnLoopback)
{
    ScriptedServer proxy;
    setenv("http_proxy", proxy.Url().c_str(), 1);
    Await(Http::Get("http://grellan.invalid/far"));
    Await(Http::Get(server.Url("/near")));
    unsetenv("http_proxy");
    EXPECT_THAT(proxy.Requests(),
                ElementsAre(testing::Field(&ScriptedServer::Seen::path, "http://grellan.invalid/far")));
    EXPECT_THAT(server.Requests("/near"), SizeIs(1));
}

TEST_F(BackendRequests, FetchInitialDataGroupByGroupUntilOneFails)
{
    struct : IDataParser {
        std::vector<int> numbers;
        void ParseData(const InitialDataResponse& response) override
        {
            for (const InitialDataEnvelope& block : response.Data.value())
                numbers.push_back(block.InitialData.has_value() ? std::any_cast<int>(block.InitialData) : -1);
        }
    } parser;
    InitialDataConverter::Add<int>("Number");
    const auto groups = R"({"InitialDataUrls":[["@/a","@/b"],["@/c","@/bad","@/d"],["@/late"]]})";
    server.On("/get-endpoints", {ScriptedServer::Success(ReplaceAll(groups, "@", server.Url()))});
    server.On("/a", {{.status = 500}, ScriptedServer::Success(R"([{"Type":"Number","Data":1}])")});
    server.On("/b", {ScriptedServer::Success(R"([{"Type":"Unknown","Data":2}])")});
    for (const char* path : {"/c", "/d"})
        server.On(path, {ScriptedServer::Success(R"([{"Data":3,"Type":"Number"}])")});
    server.On("/bad", {ScriptedServer::Success(R"([{"Type":"Number","Data":"four"}])")});
    Discover();

    EXPECT_FALSE(Await(backend.LoadInitialData(parser)));
    EXPECT_THAT(parser.numbers, ElementsAre(1, -1, 3));
    EXPECT_EQ(server.Requests().at(3).path, "/a") << "/b does not wait for the second attempt, and /c does";
    EXPECT_THAT(server.Requests("/late"), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[ServerParseError]")));
}

// Initial data of many tiny values is small enough on the wire, but would fill the machine once parsed, and so would
// one token, which is one value however long and which the reader holds twice as it reads it. Each fails as an answer
// that cannot be read, naming its address, and what it took is given back for the next answer.
TEST_F(BackendRequests, RefuseInitialDataThatSwellsOnceParsedAndTakeTheNextOne)
{
    struct : IDataParser {
        int blocks = 0;
        void ParseData(const InitialDataResponse& response) override { blocks += response.Data.value().size(); }
    } parser;
    std::string zeros = "[0";
    for (std::size_t i = 0; i < AnswerBudget::MostValues; ++i)
        zeros += ",0";
    const std::pair<std::string, std::string> swelling[] = {
        {zeros + "]", " holds more than 65536 values"},
        {R"([{"Type":")" + std::string(AnswerBudget::MostTokenBytes, 'T') + R"("}])",
         " holds a token of more than 65536 bytes, from byte "},
    };
    const auto groups = R"({"InitialDataUrls":[["@/initial_data"]]})";
    server.On("/get-endpoints", {ScriptedServer::Success(ReplaceAll(groups, "@", server.Url()))});
    Discover();

    for (const auto& [answer, fault] : swelling) {
        SCOPED_TRACE(fault);
        server.On("/initial_data", {ScriptedServer::Success(answer), ScriptedServer::Success(R"([{"Type":"x"}])")});
        EXPECT_FALSE(Await(backend.LoadInitialData(parser)));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("[ServerParseError]"),
                                                    HasSubstr("The answer from " + server.Url("/initial_data") + fault),
                                                    SizeIs(Lt(1024)))));
        EXPECT_TRUE(Await(backend.LoadInitialData(parser)));
    }
    EXPECT_EQ(parser.blocks, 2);
}

TEST_F(BackendRequests, UploadLogsPackedAndAHundredAtATime)
{
    LogSender logs("");
    const auto enqueue = [&] {
        for (int i = 0; i < 250; ++i)
            logs.Enqueue(i);
    };
    enqueue();
    logs.Update();
    logs.SetUrl(server.Url("/applogs"));
    for (int i = 0; i < 5; ++i) {
        logs.Update();
        logs.Update();
        Frames();
    }
    enqueue();
    logs.Dispose();
    Frames();

    std::vector<std::size_t> sizes;
    for (auto& upload : server.Requests()) {
        EXPECT_EQ(upload.headers["Content-Encoding"], "gzip");
        sizes.push_back(upload.Json().Items().size());
    }
    EXPECT_THAT(sizes, ElementsAre(100, 100, 50, 250));
}

TEST_F(BackendRequests, HoldTrackingEventsUntilThereIsAnAddressAndDropThoseThatFail)
{
    struct Unnamed : DwhEventBase {};
    DwhService service(std::nullopt);
    DwhEventTracking tracking(service);
    service.SendEvent("first", "already text");
    tracking.Send(Unnamed());
    tracking.Send(AdvertisingIdEvent());
    Frames(3);
    EXPECT_THAT(server.Requests(), IsEmpty());

    server.On("/first/first", {{.status = 500}});
    service.SetEndpointUrl(server.Url("/:event_name:/:event_name:"));
    Frames(3);
    const auto seen = server.Requests();
    ASSERT_THAT(seen, SizeIs(2));
    EXPECT_EQ(seen[0].body, "already text");
    EXPECT_EQ(seen[1].path, "/device_ad_id_obtained/device_ad_id_obtained");
    EXPECT_EQ(seen[1].body, R"({"Platform":"","Id":"","TrackingEnabled":false})");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("will not be send!"), "DWH SendEvent failed! eventName=first"));
}

TEST_F(BackendRequests, KeepAServerClockThatNeverStepsBack)
{
    const DateTime noon(2026, 1, 5, 12, 0, 0, DateTimeKind::Utc);
    BackendTime time;
    const auto seconds = [&] { return (time.GetTime() - noon).TotalSeconds(); };
    time.SyncTime(noon);
    Run(10);
    EXPECT_EQ(time.GetLastTime(), noon);
    EXPECT_NEAR(seconds(), 10, 0.01);

    time.SyncTime(noon.AddSeconds(8));
    EXPECT_NEAR(time.CorrectionDelta, 2, 0.01);
    EXPECT_NEAR(seconds(), 10, 0.01);
    time.SyncTime(noon.AddSeconds(13));
    EXPECT_NEAR(time.CorrectionDelta, -3, 0.01);
    Run(1);
    time.SyncTime(noon.AddSeconds(13));
    EXPECT_NEAR(time.CorrectionDelta, -3, 0.01);
    EXPECT_NEAR(seconds(), 14, 0.01);
}

} // namespace

} // namespace grellan
