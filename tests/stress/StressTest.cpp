/*
 * Chooses which rounds are played and how long they are, and prepares the data folder that the
 * driven game starts from. Whether GRELLAN_ROUND is set decides both the rounds and the length.
 */
#include "stress/StressTest.h"

#include "host/core/Files.h"
#include "host/data/Json.h"

#include <filesystem>
#include <numeric>

namespace grellan {

namespace {

const char* NamedRound()
{
    return std::getenv("GRELLAN_ROUND");
}

} // namespace

std::vector<int> StressTest::Rounds(int inTheSuite)
{
    std::vector<int> rounds(NamedRound() ? 1 : inTheSuite);
    // With GRELLAN_ROUND at 17 this gives {17}; without it, 4 rounds are {0, 1, 2, 3}. A text that
    // is no number counts as 0.
    std::iota(rounds.begin(), rounds.end(), NamedRound() ? std::atoi(NamedRound()) : 0);
    return rounds;
}

int StressTest::Length(int inTheSuite, int inFull)
{
    return NamedRound() ? inFull : inTheSuite;
}

std::string StressTest::SaveOf(std::string_view stage)
{
    return Files::Read(fmt::format("{}/test-assets/Saves/{}.json", ProgramFolder(), stage)).value();
}

void StressTest::Arrange(const std::string& save)
{
    // A game still running would lose its folder, or write into the new one.
    driver.Quit();
    HostOptions& host = driver.Options().host;
    std::filesystem::remove_all(host.dataFolder);
    std::filesystem::create_directory(host.dataFolder);
    WriteData("Save_0.dat", save);
    WriteData("settings.json", R"({"cs":0})");
    host.virtualTime = DateTime(ParseJson(save)["UtcTick"].AsInt64(), DateTimeKind::Utc);
}

void StressTest::WriteData(const std::string& file, std::string_view contents)
{
    Files::Replace(driver.Options().host.dataFolder + "/" + file, contents);
}

StressTest::Folder StressTest::SavedFiles()
{
    Folder files;
    for (const auto& entry : std::filesystem::directory_iterator(driver.Options().host.dataFolder)) {
        // The prefix also lets in files that were set aside, such as Save_1.dat.unreadable, and
        // leaves out settings.json.
        if (const std::string name = entry.path().filename(); name.starts_with("Save_"))
            files[name] = Files::Read(entry.path()).value();
    }
    return files;
}

} // namespace grellan
