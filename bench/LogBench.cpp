#include "host/core/Logger.h"

#include <array>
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

// A server that issues a long token, nearly all of one byte as Base64 writes zeros, and then sends an error message of
// megabytes of that byte: a match that starts again at every byte costs the token's length times the message's. The
// arguments: the token's length, the message's in MiB, and how the message writes each byte: as it is, as an HTML
// character reference, so that the whole of it is read again with its escapes undone, or percent-encoded eight times
// over, so that it is read as often as the log reads a text.
void WriteALongMessage(benchmark::State& state)
{
    Logger::SetEchoLevel(LogLevel::Exception);
    const auto tokenLength = static_cast<std::size_t>(state.range(0));
    const LogSecret token(std::string(tokenLength - 2, 'A') + "Q7");
    const std::string byte = std::array{"A", "&#65;", "%2525252525252541"}[state.range(2)];
    std::string message = "[ServerError] ";
    while (message.size() < static_cast<std::size_t>(state.range(1)) << 20)
        message += byte;
    for (auto _ : state)
        Logger::Info(message);
    state.counters["bytes"] = static_cast<double>(message.size());
    Logger::SetEchoLevel(LogLevel::Log);
}
BENCHMARK(WriteALongMessage)
    ->Args({36, 4, 0})
    ->Args({4000, 4, 0})
    ->Args({16000, 16, 0})
    ->Args({4000, 4, 1})
    ->Args({4000, 4, 2})
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace grellan
