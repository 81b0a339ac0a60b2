/*
 * Feeds the real game damaged saves, definition tables and server answers, and accepts either a
 * refusal with a readable message or a start after which the game can be driven on. ForEachCase
 * arranges a good town, seeds the mutator and the game from the case number and runs the body of
 * the test, which puts the damage in place through Mutate and then calls Starts. Two further tests
 * set their trouble by hand.
 */
#include "framework/GameEvents.h"
#include "game/save/SaveFiles.h"
#include "host/core/Files.h"
#include "host/core/Strings.h"
#include "host/data/Json.h"
#include "host/net/Worker.h"
#include "stress/Mutator.h"
#include "stress/StressTest.h"
#include "support/ScriptedServer.h"

#include <filesystem>

namespace grellan {

using namespace testing;

// Damaged input must end in a clear error or in a game that can be played, and never cost a good save.
class Mutated : public StressTest {
protected:
    Mutated()
    {
        Logger::SetEchoLevel(LogLevel::Error);
        driver.SetSecondsPerFrame(0.1f);
    }

    // What the standard library or a dead reference says would help nobody to find the damage.
    static Matcher<std::string> IsClear()
    {
        // The first alternative, ^$, turns down an empty message as well.
        return Not(ContainsRegex("^$|did not finish|std::|_M_|::at|bad optional|reference that is not set"));
    }

    void ForEachCase(const std::function<void(const std::string& goodSave)>& play)
    {
        constexpr int CasesInARound = 20;
        for (int i = 0; i < Length(4, CasesInARound); ++i) {
            // Round 3 holds cases 60 to 79. In the suite it stops after 63, but those four are the
            // same as at full length. Case 62 plays the town 62 % 3 = 2, Late.
            const int number = Round() * CasesInARound + i;
            const std::string save = SaveOf(Stages[number % Stages.size()]);
            Arrange(save);
            // With dice of its own a case does not depend on the cases before it. One roll more or
            // less in a test changes all the later damage of its cases.
            mutator = Mutator(number);
            driver.Options().host.seed = number;
            fmt::print(stderr, "case {}\n", number);
            play(save);
            // An early return in the body ends only that body, so the quit and the check of the
            // logged errors still follow.
            driver.Quit();
            EXPECT_THAT(TakeErrors(), Each(IsClear()));
        }
    }

    std::string Mutate(std::string_view what, const std::string& json)
    {
        std::string damaged = mutator.Mutate(json);
        // Printed before the damage is used, so that the log names it even if the game then
        // crashes.
        fmt::print(stderr, "damage {} {}\n", what, mutator.Changes());
        return damaged;
    }

    // Only an Error counts as a refusal; anything else that is thrown passes through and fails the
    // test. After a refusal each earlier save must still exist with the same contents, under its
    // old name or a longer one: Save_1.dat may have become Save_1.dat.unreadable.
    bool Starts()
    {
        const Folder before = SavedFiles();
        try {
            driver.Start();
        } catch (const Error& refusal) {
            fmt::print(stderr, "refused: {}\n", refusal.what());
            EXPECT_THAT(std::string(refusal.what()), IsClear());
            for (const auto& [name, contents] : before)
                EXPECT_THAT(SavedFiles(), testing::Contains(Pair(StartsWith(name), contents)))
                    << name << " was overwritten";
            return false;
        }
        fmt::print(stderr, "started\n");
        return true;
    }

    static Value WithoutCheck(Value file)
    {
        file.Remove(SaveFiles::CheckKey);
        return file;
    }

    // ForEachCase puts a newly seeded one here before the first roll.
    Mutator mutator{0};
};

TEST_P(Mutated, Saves)
{
    ForEachCase([&](const std::string& goodSave) {
        // Half of the damaged files had the check value that the game writes, half are older files without one.
        const bool sealed = mutator.Roll(2) == 0;
        const std::string damaged = Mutate(sealed ? "sealed save" : "save",
                                           sealed ? SaveFiles::Sealed(PrintJson(ParseJson(goodSave))) : goodSave);
        // Arrange left the good town as Save_0.dat. With cs at 1 the damaged file is the current
        // one and the good town the one to fall back on.
        WriteData("Save_1.dat", damaged);
        WriteData("settings.json", R"({"cs":1})");
        if (!Starts())
            return;
        const bool fellBack = SavedFiles().contains("Save_1.dat.unreadable");
        fmt::print(stderr, "{}\n", fellBack ? "fell back" : "took the damaged file");
        // A file with a check value is only taken when the damage left its content alone, or took the check key
        // itself away, which leaves a file that is read as it stands.
        if (sealed && !fellBack) {
            const Value taken = ParseJson(damaged);
            EXPECT_TRUE(!taken.Find(SaveFiles::CheckKey) || WithoutCheck(taken) == ParseJson(goodSave))
                << "a damaged file with a check value was taken: " << mutator.Changes();
        }
        Play("away 4000");
        // Having gone back to the good file, the game must not have changed it, even after being
        // driven on.
        if (fellBack) {
            EXPECT_THAT(SavedFiles(), testing::Contains(Pair("Save_0.dat", goodSave)));
            return;
        }
        EXPECT_NO_THROW(Play("monkey 6 \n backout"));
    });
}

TEST_P(Mutated, Tables)
{
    std::vector<std::filesystem::path> tables(
        std::filesystem::directory_iterator(ProgramFolder() + "/assets/definitions"), {});
    // The order of a directory listing is unspecified and the roll picks by index, so without
    // sorting a case number could mean another table on another machine.
    std::ranges::sort(tables);
    driver.Options().tutorial = true;

    ForEachCase([&](const std::string&) {
        const std::filesystem::path& table = tables[mutator.Roll(tables.size())];
        const std::string file = "definitions/" + table.filename().string();
        // The table of the case before has to go, or the damage of several cases would add up.
        std::filesystem::remove_all(assetFolder.Path() + "/definitions");
        WriteAsset(file, Mutate(file, Files::Read(table).value()));
        if (Starts())
            Play("away 4000 \n monkey 6");
    });
}

TEST_P(Mutated, Answers)
{
    static constexpr std::array Paths = {"/get-endpoints",    "/login",        "/start_game",
                                         "/update_device_id", "/initial_data", "/command_processing_collection"};
    driver.Launched.Add(this, [] { WaitForThread::SetPatience(std::chrono::seconds(20)); });

    ForEachCase([&](const std::string&) {
        ScriptedServer server;
        // A damaged address must not lead off this machine.
        for (const char* variable : {"http_proxy", "https_proxy", "all_proxy"})
            setenv(variable, server.Url().c_str(), 1);
        driver.Options().backendUrl = server.Url("/get-endpoints");
        server.On("/initial_data", {ScriptedServer::Success(R"([{"Type":"News","Data":{"Items":[1,2]}}])")});
        server.On("/command_processing_collection",
                  {ScriptedServer::Success(R"({"Id":1,"Commands":[{"Command":"Give","Id":"a","Data":{"N":1}}]})")});

        const char* path = Paths[mutator.Roll(Paths.size())];
        // With "~" in place of the server's address, the rolls hit the same places whatever
        // address the server got. Each "~" that survives the damage becomes the address again.
        server.Distort(path, [&, origin = server.Url()](const std::string& answer) {
            return ReplaceAll(Mutate(path, ReplaceAll(answer, origin, "~")), "~", origin);
        });
        if (Starts()) {
            // This compares pointers, which works because path was taken out of the same array.
            if (path == Paths.back())
                Play("wait 62"); // for the first heartbeat
            EXPECT_NO_THROW(Play("backout"));
        }
        // The server ends with this body, so the game has to stop first; the quit in ForEachCase
        // would come after the server is gone.
        driver.Quit();
    });
}

TEST_P(Mutated, AStartUpThatFailsAtItsVeryEndWritesNothing)
{
    Arrange(SaveOf("Early"));
    driver.Launched.Add(this, [this] { GameEvents::LoadingCompleted.Add(this, [] { throw Error("Too late"); }); });
    EXPECT_FALSE(Starts());
    // The one file is the Save_0.dat that Arrange wrote. A second would mean that the failed start
    // had saved.
    EXPECT_THAT(SavedFiles(), SizeIs(1));
    EXPECT_THAT(TakeErrors(), testing::Contains("Too late"));
}

TEST_P(Mutated, ACameraPoseWithNoWayBackIsIgnored)
{
    // -3e38 still fits a float, whose largest value is about 3.4e38, but its square does not.
    for (const auto& [part, axis, number] : {std::tuple{"RigRotation", "x", 0.0}, {"CameraPosition", "z", -3e38}}) {
        Value save = ParseJson(SaveOf("Early"));
        save.Find("CameraSave")->Find(part)->Set(axis, number);
        Arrange(PrintJson(save));
        EXPECT_NO_THROW(Play("backout")) << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Stress, Mutated, ValuesIn(StressTest::Rounds(1)));

} // namespace grellan
