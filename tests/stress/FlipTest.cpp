#include "game/save/VostrelGameSave.h"
#include "host/core/Files.h"
#include "host/data/Json.h"
#include "host/platform/Device.h"
#include "host/platform/StoredSettings.h"
#include "stress/StressTest.h"
#include "support/RulesTest.h"

#include <filesystem>
#include <fstream>

namespace grellan {

using namespace testing;

// Every single bit of a file that the game wrote, flipped in turn, beside a good copy of it: the save reading takes the
// good copy, or the damaged file only where its content is undamaged (the flip fell in the check key's name).
class Flipped : public RulesTest, public WithParamInterface<int> {
protected:
    // How many rounds share a town's bits at full size
    static constexpr std::size_t Slices = 8;

    Flipped() : RulesTest(Tables::Shipped) {}

    static void Put(const std::string& name, std::string_view contents)
    {
        std::ofstream(Device::DataPath(name), std::ios::binary | std::ios::trunc) << contents;
    }
};

TEST_P(Flipped, Saves)
{
    const std::string stage = StressTest::Stages.at(GetParam() % StressTest::Stages.size());
    Files::Replace(Device::DataPath("Save_0.dat"), StressTest::SaveOf(stage));
    StartRules();
    RestartRules();
    const std::string written = Files::Read(SaveFiles::PathOf(StoredSettings::GetInt("cs"))).value();
    ASSERT_TRUE(SaveFiles::CheckSeal(written, ParseJson(written), ClassOf<SaveData>()));
    VostrelGameSave& save = App::GameSave();
    const std::string content = ToJson(save.Parse(ParseJson(written), "the good copy"));

    // In the suite, a sample spread over the whole file. At full size each round takes every bit of one slice of it,
    // so that the rounds of a town can run side by side.
    const std::size_t stride = StressTest::Length(997, 1), slices = StressTest::Length(1, Slices);
    const std::size_t slice = GetParam() / StressTest::Stages.size() % slices, bits = written.size() * 8;
    const std::size_t first = slice * bits / slices + GetParam() % stride, last = (slice + 1) * bits / slices;
    int flips = 0, goodCopy = 0, undamaged = 0;
    for (std::size_t bit = first; bit < last; bit += stride) {
        std::string damaged = written;
        damaged[bit / 8] ^= static_cast<char>(1 << (bit % 8));
        std::filesystem::remove(Device::DataPath("Save_1.dat.unreadable"));
        Put("Save_0.dat", written);
        Put("Save_1.dat", damaged);
        StoredSettings::Set("cs", 1);

        SaveFiles files{ClassOf<SaveData>()};
        std::string read, from;
        ASSERT_NO_THROW(files.Read([&](const Value& file, const std::string& path) {
            read = ToJson(save.Parse(file, path));
            from = path;
        })) << "bit "
            << bit;
        ++flips;
        const bool fellBack = from == SaveFiles::PathOf(0);
        (fellBack ? goodCopy : undamaged)++;
        ASSERT_EQ(read, content) << "bit " << bit << " was taken as the content of " << from;
        ASSERT_EQ(fellBack, files.WentBackTo().has_value()) << "bit " << bit;
        TakeWarnings();
    }
    fmt::print(stderr, "{}, bits {} to {} of {}: {} flips: {} read the good copy, {} read undamaged content\n", stage,
               first, last - 1, bits, flips, goodCopy, undamaged);
    EXPECT_EQ(goodCopy + undamaged, flips);
}

INSTANTIATE_TEST_SUITE_P(Stress, Flipped, ValuesIn(StressTest::Rounds(1)));

} // namespace grellan
