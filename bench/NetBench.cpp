#include "Stopwatch.h"
#include "app/GameClasses.h"
#include "app/server/StandInBackend.h"
#include "backend/wire/Endpoints.h"
#include "host/Host.h"
#include "host/core/Clock.h"
#include "host/core/Files.h"
#include "host/core/Logger.h"
#include "host/data/Json.h"
#include "host/data/Yaml.h"
#include "host/net/Worker.h"
#include "host/platform/Configuration.h"
#include "host/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

namespace grellan {

namespace {

constexpr int ServerThreads = 32;
constexpr std::size_t HostileAnswer = 32 << 20;

double PeakResidentMegabytes()
{
    constexpr std::string_view Key = "VmHWM:";
    const std::string status = Files::Read("/proc/self/status").value();
    return std::stod(status.substr(status.find(Key) + Key.size())) / 1024;
}

// From here on the peak counts from what is resident now.
void ForgetThePeak()
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen("/proc/self/clear_refs", "w"), std::fclose);
    if (!file || std::fputs("5", file.get()) < 0)
        throw Error("The peak cannot be reset");
}

// Serves one text on every path from many threads. Each answer is read from the one text, so that the server's own
// memory hardly counts. Other paths than the one given answer as the embedded backend does instead, but for
// discovery, which names that path this many times in one group of initial-data addresses.
class HostileServer {
public:
    explicit HostileServer(std::string answer, std::string usualPath = "", int addresses = 1)
        : _answer(std::move(answer))
    {
        _server.new_task_queue = [] { return new httplib::ThreadPool(ServerThreads); };
        _server.Get(".*", [this, usualPath, addresses](const httplib::Request& request, httplib::Response& response) {
            if (!usualPath.empty() && !request.path.ends_with(usualPath)) {
                StandInBackend(Clock::UtcNow())(request, response);
                if (request.path == DiscoveryPath)
                    response.body = Repeating(response.body, usualPath, addresses);
                return;
            }
            response.set_content_provider(_answer.size(), "application/json",
                                          [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                              return sink.write(_answer.data() + offset, length);
                                          });
        });
        _server.Post(".*", StandInBackend(Clock::UtcNow()));
        _port = _server.bind_to_any_port("127.0.0.1");
        _listener = std::jthread([this] { _server.listen_after_bind(); });
    }
    ~HostileServer() { _server.stop(); }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

private:
    static std::string Repeating(const std::string& discovery, const std::string& path, int addresses)
    {
        Value answer = ParseJson(discovery);
        Value& group = answer.Find("Data")->Find("InitialDataUrls")->Items().at(0);
        const std::string origin = group.Items().at(0).AsText().substr(0, group.Items().at(0).AsText().rfind('/'));
        group = Value::List();
        for (int address = 0; address < addresses; ++address)
            group.Add(fmt::format("{}/{}{}", origin, address, path));
        return PrintJson(answer);
    }

    std::string _answer;
    httplib::Server _server;
    int _port = 0;
    std::jthread _listener;
};

// Many tiny records, as many as fit in these bytes: a table that is small on the wire and large once parsed.
std::string TinyRecords(std::size_t bytes, std::string_view record)
{
    std::string text = "[";
    while (text.size() + record.size() + 1 < bytes)
        text.append(record).append(",");
    text.back() = ']';
    return text;
}

// Builds this scene on a fresh host and runs three seconds of frames; the peak counts from just before the scene.
void StartAgainst(benchmark::State& state, const std::string& sceneYaml, const std::function<void()>& configure)
{
    Logger::SetEchoLevel(LogLevel::Exception);
    const TemporaryFolder data;
    const Value scene = ParseYaml(sceneYaml, "bench");
    double megabytes = 0;
    for (auto _ : state) {
        Host host({.assetFolders = {ProgramFolder() + "/assets"}, .dataFolder = data.Path()});
        RegisterGameClasses();
        configure();
        WaitForThread::SetPatience(std::chrono::seconds(20));
        ForgetThePeak();
        const double before = PeakResidentMegabytes();
        Scene::Build(scene);
        // Every answer comes in, though the first to fail ends the start.
        const auto frames = [&] {
            for (int frame = 0; frame < 180; ++frame) {
                host.Frame(1.0f / 60);
                std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
            }
        };
        state.SetIterationTime(MillisecondsOf(Stopwatch::Wall, frames) / 1e3);
        megabytes = std::max(megabytes, PeakResidentMegabytes() - before);
    }
    state.counters["peak_mb_over_start"] = megabytes;
    Logger::SetEchoLevel(LogLevel::Log);
}

// A definitions export that answers every table at once, with 32 MiB that are no table (what all the answers under way
// may hold together; before they had a bound of their own, this took two gigabytes), or with 1.5 MiB of tiny records
// (which took 1.2 GB once parsed, before the parsed answers had a bound).
void LoadTablesFromAHostileExport(benchmark::State& state)
{
    const bool records = state.range(0) != 0;
    const HostileServer server(records ? TinyRecords(3 << 19, R"({"a":0})") : std::string(HostileAnswer, 'x'));
    state.SetLabel(records ? "tiny records" : "no table");
    StartAgainst(state,
                 "{AppController: {}, Definitions: {LoadDefinitionsOnline: true}, VostrelGameSave: {}, "
                 "PlayerController: {}}",
                 [&] { Configuration::Set("DefinitionsExportUrl", server.Url("/export")); });
}
BENCHMARK(LoadTablesFromAHostileExport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The backend's start alone, against this server
void StartTheBackendAgainst(benchmark::State& state, const HostileServer& server)
{
    StartAgainst(state, "{AppController: {}, TimeManager: {}, BackendExtension: {}}", [&] {
        Configuration::Set("ProdDiscoveryUrl", server.Url(DiscoveryPath));
        Configuration::Set("DevDiscoveryUrl", server.Url(DiscoveryPath));
    });
}

// A backend whose initial data is 30 MiB of zeros in a list, which took four gigabytes once parsed before the parsed
// answers had a bound.
void LoadHostileInitialData(benchmark::State& state)
{
    const HostileServer server(TinyRecords(30 << 20, "0"), "/initial_data");
    StartTheBackendAgainst(state, server);
}
BENCHMARK(LoadHostileInitialData)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// 31 MiB of literals, each after a stretch of blanks, which the reader holds with them until the next number or text
std::string LiteralsApart()
{
    std::string text = "[true";
    while (text.size() < (31 << 20))
        text.append(50'000, ' ').append(",true");
    return text + "]";
}

// Three or six initial-data addresses of one group, each answering a number of 31 MiB digits: one token, and so one
// value, which took the game to 562 and 910 MB before a token had a bound of its own. Or each answering literals
// apart, which the reader holds as one token.
void LoadHostileInitialDataTogether(benchmark::State& state)
{
    const bool literals = state.range(1) != 0;
    const HostileServer server(literals ? LiteralsApart() : std::string(31 << 20, '1'), "/initial_data",
                               static_cast<int>(state.range(0)));
    state.SetLabel(fmt::format("{} answers of {}", state.range(0), literals ? "literals apart" : "a number"));
    StartTheBackendAgainst(state, server);
}
BENCHMARK(LoadHostileInitialDataTogether)
    ->Args({3, 0})
    ->Args({6, 0})
    ->Args({3, 1})
    ->Args({6, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

} // namespace grellan
