#include "Stopwatch.h"
#include "app/GameClasses.h"
#include "host/Host.h"
#include "host/core/Files.h"
#include "host/core/Logger.h"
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

// A definitions export that answers every table at once with 32 MiB that are no table: what all the answers under way
// may hold together. Before they had a bound of their own, this took two gigabytes.
void LoadTablesFromAHostileExport(benchmark::State& state)
{
    Logger::SetEchoLevel(LogLevel::Exception);
    const std::string answer(HostileAnswer, 'x');
    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(ServerThreads); };
    // Each answer is read from the one text, so that the server's own memory hardly counts.
    server.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(answer.size(), "application/json",
                                      [&](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          return sink.write(answer.data() + offset, length);
                                      });
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::jthread listener([&] { server.listen_after_bind(); });
    const TemporaryFolder data;
    const Value scene =
        ParseYaml("{AppController: {}, Definitions: {LoadDefinitionsOnline: true}, VostrelGameSave: {}, "
                  "PlayerController: {}}",
                  "bench");
    double megabytes = 0;
    for (auto _ : state) {
        Host host({.assetFolders = {ProgramFolder() + "/assets"}, .dataFolder = data.Path()});
        RegisterGameClasses();
        Configuration::Set("DefinitionsExportUrl", fmt::format("http://127.0.0.1:{}/export", port));
        WaitForThread::SetPatience(std::chrono::seconds(20));
        ForgetThePeak();
        const double before = PeakResidentMegabytes();
        Scene::Build(scene);
        // Every table is answered, though the first to fail ends the start.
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
    server.stop();
    Logger::SetEchoLevel(LogLevel::Log);
}
BENCHMARK(LoadTablesFromAHostileExport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

} // namespace grellan
