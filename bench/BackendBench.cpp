#include "Stopwatch.h"
#include "app/GameClasses.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/server/StandInBackend.h"
#include "backend/wire/Endpoints.h"
#include "framework/startup/AppController.h"
#include "host/core/Clock.h"
#include "host/core/Logger.h"
#include "host/data/Yaml.h"
#include "host/net/Worker.h"
#include "host/scene/Scene.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <unistd.h>

namespace grellan {

namespace {

// All that the embedded server adds to a run: starting it, the client's start-up against it, and stopping it.
// The budget is 100 ms.
void StartUpAgainstTheEmbeddedServer(benchmark::State& state)
{
    Logger::SetEchoLevel(LogLevel::Warning);
    const TemporaryFolder data;
    const Value scene = ParseYaml("{AppController: {}, BackendExtension: {}}", "bench");
    for (auto _ : state) {
        Host host({.dataFolder = data.Path(), .virtualTime = DateTime(2026, 1, 5)});
        RegisterGameClasses();
        const LoopbackServer server{StandInBackend(Clock::UtcNow())};
        UseEmbeddedServer(server.Origin());
        const auto controller = Scene::Build(scene)->GetComponent<AppController>();
        while (!controller->IsInitialized() && !controller->Failure())
            host.Frame(1.0f / 60);
        state.counters["frames"] = static_cast<double>(Clock::FrameCount());
    }
}
BENCHMARK(StartUpAgainstTheEmbeddedServer)->Unit(benchmark::kMillisecond)->UseRealTime();

// Takes connections on loopback and never answers them.
class SilentServer {
public:
    SilentServer()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_listening, generic, size) != 0 || listen(_listening, SOMAXCONN) != 0 ||
            getsockname(_listening, generic, &size) != 0)
            throw Error("The silent server found no port");
        _origin = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer()
    {
        for (const int socket : _taken)
            close(socket);
        close(_listening);
    }

    const std::string& Origin() const { return _origin; }

    // Holds the next caller on the line, so that it waits for an answer; false when nobody called in that time.
    bool TakeCall(int milliseconds)
    {
        pollfd caller{.fd = _listening, .events = POLLIN, .revents = 0};
        if (poll(&caller, 1, milliseconds) != 1)
            return false;
        _taken.push_back(accept(_listening, nullptr, nullptr));
        return true;
    }

    // Whether the last caller has put the phone down, after whatever it said.
    bool HasHungUp() const
    {
        std::array<char, 4096> said{};
        ssize_t size = 0;
        while (!_taken.empty() && (size = recv(_taken.back(), said.data(), said.size(), MSG_DONTWAIT)) > 0) {
        }
        return size == 0;
    }

private:
    int _listening = socket(AF_INET, SOCK_STREAM, 0);
    std::vector<int> _taken;
    std::string _origin;
};

// From the quit until everything is gone, while discovery waits on a server that never answers. The budget is 1 s.
void QuitWhileARequestHangs(benchmark::State& state)
{
    Logger::SetEchoLevel(LogLevel::Warning);
    const TemporaryFolder data;
    SilentServer server;
    const Value scene = ParseYaml("{AppController: {}, BackendExtension: {}}", "bench");
    for (auto _ : state) {
        std::optional<Host> host(std::in_place,
                                 HostOptions{.dataFolder = data.Path(), .virtualTime = DateTime(2026, 1, 5)});
        RegisterGameClasses();
        UseBackend(server.Origin() + DiscoveryPath);
        WaitForThread::SetPatience({});
        const auto controller = Scene::Build(scene)->GetComponent<AppController>();
        for (int frames = 0; !server.TakeCall(1); ++frames) {
            host->Frame(1.0f / 60);
            if (controller->Failure() || frames > 600)
                throw Error("Discovery never called: {}", controller->Failure().value_or(""));
        }
        for (int i = 0; i < 60; ++i)
            host->Frame(1.0f / 60);
        const auto quit = [&] {
            host->Quit();
            host.reset();
        };
        state.SetIterationTime(MillisecondsOf(Stopwatch::Wall, quit) / 1e3);
        if (!server.HasHungUp())
            throw Error("The request outlived the quit");
    }
}
BENCHMARK(QuitWhileARequestHangs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

} // namespace grellan
