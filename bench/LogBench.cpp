#include "host/core/Logger.h"

#include <benchmark/benchmark.h>

namespace grellan {

namespace {

// One line of a backend exchange, 130 bytes, written while the session's secrets are kept or none is: the device id,
// two tokens and the identity. It holds none of them, as nearly every line does.
void WriteALine(benchmark::State& state)
{
    Logger::SetEchoLevel(LogLevel::Exception);
    std::vector<LogSecret> kept;
    const std::string secrets[] = {"0a1b2c3d4e5f60718293a4b5c6d7e8f9",
                                   "c2VjcmV0LWFjY2Vzcy10b2tlbg+/=", "cmVtZW1iZXItbWUtdG9rZW4x",
                                   "1f2e3d4c5b6a79880796a5b4c3d2e1f0"};
    for (int i = 0; i < state.range(0); ++i)
        kept.emplace_back(secrets[i]);
    const std::string line =
        "[Backend] Send to https://backend.example.com:8443/command_processing_collection failed!! "
        "statusCode=503 error=Service Unavailable";
    for (auto _ : state)
        Logger::Info(line);
    state.counters["bytes"] = static_cast<double>(line.size());
    Logger::SetEchoLevel(LogLevel::Log);
}
BENCHMARK(WriteALine)->Arg(0)->Arg(4);

} // namespace

} // namespace grellan
