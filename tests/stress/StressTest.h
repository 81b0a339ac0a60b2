#pragma once

#include "support/GameTest.h"

#include <map>

namespace grellan {

// One round of a stress test on the real game. Its number decides everything in it. The suite plays the first few
// rounds, shortened; scripts/stress names any other in GRELLAN_ROUND, and that one is played at full length.
class StressTest : public GameTest, public testing::WithParamInterface<int> {
public:
    static std::vector<int> Rounds(int inTheSuite);
    static int Length(int inTheSuite, int inFull);

    // The towns of tests/assets/Saves
    static constexpr std::array Stages = {"Early", "Middle", "Late"};
    static std::string SaveOf(std::string_view stage);

protected:
    using Folder = std::map<std::string, std::string>;

    static int Round() { return GetParam(); }

    // Leaves the next start nothing but this saved town, and sets the clock to the time of its saving.
    void Arrange(const std::string& save);
    void WriteData(const std::string& file, std::string_view contents);
    // The save files, by name
    Folder SavedFiles();
};

} // namespace grellan
