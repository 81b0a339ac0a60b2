/*
 * Forks a process that earns a gem and saves in a loop, kills it at a varied moment, then starts
 * the game again and checks that the disk holds one whole state. The child sends a byte through a
 * pipe for each finished save, which tells the parent the least that must have survived. The game
 * is quit before the fork, as both processes use the same data folder.
 */
#include "framework/App.h"
#include "game/economy/ResourcesManager.h"
#include "game/save/VostrelGameSave.h"
#include "stress/StressTest.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace grellan {

using namespace testing;

class Killed : public StressTest {
protected:
    static int Gems() { return App::Resources().GetResourceAmount("Gem"); }

    // Earns a gem and saves, over and over, and tells the pipe of every save that is done.
    [[noreturn]] void SaveUntilKilled(int pipe) noexcept
    {
        driver.Start();
        do {
            App::Resources().AddResource("Gem", 1, true);
            App::GameSave().Save();
        } while (write(pipe, "+", 1) == 1);
        _exit(0);
    }

    // Gives the number of saves that were known to be done.
    int KillWhileSaving(std::chrono::microseconds afterTheFirstSave)
    {
        std::array<int, 2> ends{};
        const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
        if (child < 0)
            throw Error("Cannot start a process");
        if (child == 0)
            SaveUntilKilled(ends[1]);
        // While the parent held this end open, the read below would never meet the end of the
        // pipe.
        close(ends[1]);

        int saves = 0;
        for (char saved = 0; read(ends[0], &saved, 1) == 1;) {
            // Bytes sent during the sleep wait in the pipe and are still counted after the kill.
            if (++saves > 1)
                continue;
            std::this_thread::sleep_for(afterTheFirstSave);
            kill(child, SIGKILL);
        }
        waitpid(child, nullptr, 0);
        close(ends[0]);
        return saves;
    }
};

TEST_P(Killed, WhileSaving)
{
    Arrange(SaveOf("Late"));
    driver.Start();
    const std::size_t buildings = App::CurrentSaveData().Buildings.size();

    for (int kill = 0; kill < Length(2, 10); ++kill) {
        const int before = Gems();
        driver.Quit();
        // Round 1, kill 0 waits 37'790 % 20'000 = 17'790 microseconds.
        const int saves = KillWhileSaving(std::chrono::microseconds((Round() * 10 + kill) * 3'779 % 20'000));
        ASSERT_GT(saves, 0);

        driver.Start();
        // One more when the kill fell between the end of a save and its byte.
        ASSERT_THAT(Gems() - before, AnyOf(saves, saves + 1));
        EXPECT_EQ(App::CurrentSaveData().Buildings.size(), buildings);
        EXPECT_THAT(TakeWarnings(), IsEmpty());
        fmt::print(stderr, "killed, leaving the {} state\n", Gems() - before == saves ? "old" : "new");
    }
}

INSTANTIATE_TEST_SUITE_P(Stress, Killed, ValuesIn(StressTest::Rounds(1)));

} // namespace grellan
