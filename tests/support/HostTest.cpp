/*
 * Gives host tests a running host and keeps their folders across a restart. The constructor and
 * Restart both go through Start, which makes the host and then attaches the log watch to it.
 */
#include "support/HostTest.h"

#include "host/core/Clock.h"
#include "host/data/Yaml.h"

#include <filesystem>
#include <fstream>

namespace grellan {

void WriteFile(const TemporaryFolder& folder, const std::string& file, std::string_view contents)
{
    const auto path = std::filesystem::path(folder.Path()) / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << contents;
}

LogWatch::~LogWatch()
{
    // The watch is a member of the fixture, so this runs after the test body, when whatever is
    // left was never taken.
    EXPECT_THAT(_errors, testing::IsEmpty()) << "The game logged errors";
}

void LogWatch::Listen()
{
    Logger::Written.Add(this, [this](const LogEntry& entry) {
        if (entry.level != LogLevel::Log)
            (entry.level == LogLevel::Warning ? _warnings : _errors).push_back(entry.text);
    });
}

HostTest::HostTest()
{
    Start(DateTime(2026, 1, 5, 12));
}

Ref<SceneObject> HostTest::Build(const std::string& yaml, const Ref<SceneObject>& parent)
{
    return Scene::Build(ParseYaml(yaml, "test.yaml"), parent);
}

void HostTest::Frames(int count)
{
    // Run(0.5f) comes here as 30 frames.
    for (int i = 0; i < count; ++i)
        host->Frame(FrameTime);
}

void HostTest::Restart()
{
    // Read before the host goes, so that the next one resumes at the same virtual time.
    const DateTime now = Clock::UtcNow();
    host->Quit();
    host.reset();
    Start(now);
}

void HostTest::Start(DateTime now)
{
    host.emplace(HostOptions{
        .assetFolders = {ProgramFolder() + "/assets", ProgramFolder() + "/test-assets", assetFolder.Path()},
        .dataFolder = dataFolder.Path(),
        .seed = 1,
        .virtualTime = now,
    });
    _log.Listen();
}

} // namespace grellan
