#include "game/save/VostrelGameSave.h"
#include "host/core/Files.h"
#include "host/data/Json.h"
#include "host/platform/Device.h"
#include "host/platform/StoredSettings.h"
#include "stress/StressTest.h"
#include "support/RulesTest.h"

#include <cctype>
#include <filesystem>
#include <fstream>

namespace grellan {

using namespace testing;

// Bits of a file that the game wrote, flipped, beside a good copy of it: the save reading takes the good copy, or the
// damaged file only where the flip left its content as it was.
class Flipped : public RulesTest, public WithParamInterface<int> {
protected:
    // How many rounds share a town's flips at full size
    static constexpr std::size_t Slices = 8;

    Flipped() : RulesTest(Tables::Shipped) {}

    // The town of this round, as the game writes it, and what it holds once read.
    void WriteTown()
    {
        stage = StressTest::Stages.at(GetParam() % StressTest::Stages.size());
        Files::Replace(Device::DataPath("Save_0.dat"), StressTest::SaveOf(stage));
        StartRules();
        RestartRules();
        written = Files::Read(SaveFiles::PathOf(StoredSettings::GetInt("cs"))).value();
        ASSERT_TRUE(SaveFiles::CheckSeal(written, ParseJson(written), ClassOf<SaveData>()));
        content = ToJson(App::GameSave().Parse(ParseJson(written), "the good copy"));
    }

    struct Outcome {
        std::string content;
        bool fromGoodCopy = false;
        bool wentBack = false;
    };

    // Reads the damaged file as the newest, with the good copy as the one before.
    Outcome ReadBesideGoodCopy(const std::string& damaged)
    {
        std::filesystem::remove(Device::DataPath("Save_1.dat.unreadable"));
        Put("Save_0.dat", written);
        Put("Save_1.dat", damaged);
        StoredSettings::Set("cs", 1);
        SaveFiles files{ClassOf<SaveData>()};
        Outcome read;
        files.Read([&](const Value& file, const std::string& path) {
            read.content = ToJson(App::GameSave().Parse(file, path));
            read.fromGoodCopy = path == SaveFiles::PathOf(0);
        });
        read.wentBack = files.WentBackTo().has_value();
        TakeWarnings();
        return read;
    }

    // In the suite, every `suiteStride`th of `count` cases. At full size each round takes every `fullStride`th case of
    // one slice, so that the rounds of a town can run side by side.
    std::vector<std::size_t> Cases(std::size_t count, int suiteStride, int fullStride) const
    {
        const std::size_t stride = StressTest::Length(suiteStride, fullStride), slices = StressTest::Length(1, Slices);
        const std::size_t slice = GetParam() / StressTest::Stages.size() % slices;
        std::vector<std::size_t> cases;
        for (std::size_t i = slice * count / slices + GetParam() % stride; i < (slice + 1) * count / slices;
             i += stride)
            cases.push_back(i);
        return cases;
    }

    static void Flip(std::string& file, std::size_t bit) { file[bit / 8] ^= static_cast<char>(1 << (bit % 8)); }

    static void Put(const std::string& name, std::string_view contents)
    {
        std::ofstream(Device::DataPath(name), std::ios::binary | std::ios::trunc) << contents;
    }

    std::string stage, written, content;
};

TEST_P(Flipped, Saves)
{
    WriteTown();
    // Upper case is the same hex digit, so only that flip of a letter of the check value leaves the file as good.
    const std::size_t checkValue = written.size() - 10;
    const auto changesOnlyTheCase = [&](std::size_t bit) {
        const std::size_t at = bit / 8;
        return at >= checkValue && at < checkValue + 8 && bit % 8 == 5 && std::isalpha(written[at]);
    };

    std::vector<std::size_t> bits = Cases(written.size() * 8, 997, 1);
    // The suite's sample also takes every bit of the check value and its key, where a slip is easiest to miss.
    const std::size_t seal = written.rfind(fmt::format(",\"{}\"", SaveFiles::CheckKey));
    if (StressTest::Length(true, false)) {
        for (std::size_t bit = seal * 8; bit < written.size() * 8; ++bit)
            bits.push_back(bit);
    }
    int goodCopy = 0, undamaged = 0;
    for (const std::size_t bit : bits) {
        std::string damaged = written;
        Flip(damaged, bit);
        Outcome read;
        ASSERT_NO_THROW(read = ReadBesideGoodCopy(damaged)) << "bit " << bit;
        (read.fromGoodCopy ? goodCopy : undamaged)++;
        ASSERT_EQ(read.content, content) << "bit " << bit << " was taken as the content of the damaged file";
        ASSERT_NE(read.fromGoodCopy, changesOnlyTheCase(bit)) << "bit " << bit;
        ASSERT_EQ(read.fromGoodCopy, read.wentBack) << "bit " << bit;
    }
    fmt::print(stderr, "{}, bits {} to {} of {}: {} flips: {} read the good copy, {} read undamaged content\n", stage,
               bits.front(), std::ranges::max(bits), written.size() * 8, bits.size(), goodCopy, undamaged);
}

// One flip in the check key's name and one in a digit: of the content, which without the check would be read as the
// player's, or of the check value, which may then be no hex digit and must still be taken for the seal, so that a third
// flip in the content could never be read.
TEST_P(Flipped, TheCheckKeysNameAndADigit)
{
    WriteTown();
    const std::size_t name = written.rfind(fmt::format("\"{}\"", SaveFiles::CheckKey)) + 1;
    const std::size_t nameBits = SaveFiles::CheckKey.size() * 8;
    // The lowest bit keeps a digit of the content a digit, so the file stays JSON and the value changes.
    std::vector<std::size_t> contentBits;
    for (std::size_t at = 0; at < name; ++at) {
        if (std::isdigit(written[at]))
            contentBits.push_back(at * 8);
    }
    // Every bit of the check value: most make a digit no hex digit, the rest another digit or what JSON refuses.
    const std::size_t checkValue = written.size() - 10;
    std::vector<std::size_t> checkBits;
    for (std::size_t bit = checkValue * 8; bit < (checkValue + 8) * 8; ++bit)
        checkBits.push_back(bit);

    int noHexDigit = 0;
    const auto flipPairs = [&](const std::vector<std::size_t>& seconds, const std::vector<std::size_t>& pairs) {
        for (const std::size_t pair : pairs) {
            std::string damaged = written;
            const std::size_t second = seconds[pair / nameBits];
            Flip(damaged, second);
            Flip(damaged, name * 8 + pair % nameBits);
            noHexDigit += second >= checkValue * 8 && !std::isxdigit(damaged[second / 8]);
            Outcome read;
            ASSERT_NO_THROW(read = ReadBesideGoodCopy(damaged)) << "bits " << second << " and " << pair % nameBits;
            ASSERT_TRUE(read.fromGoodCopy && read.wentBack)
                << "bits " << second << " and " << pair % nameBits << ": " << damaged.substr(name, 20);
            ASSERT_EQ(read.content, content) << "bits " << second << " and " << pair % nameBits;
        }
    };
    const std::vector<std::size_t> contentPairs = Cases(contentBits.size() * nameBits, 131, 7);
    const std::vector<std::size_t> checkPairs = Cases(checkBits.size() * nameBits, 7, 1);
    flipPairs(contentBits, contentPairs);
    flipPairs(checkBits, checkPairs);
    fmt::print(stderr,
               "{}: {} flips of the check key's name and a digit of the content, {} of the name and a bit of the check "
               "value ({} making a digit no hex digit), each read the good copy\n",
               stage, contentPairs.size(), checkPairs.size(), noHexDigit);
}

INSTANTIATE_TEST_SUITE_P(Stress, Flipped, ValuesIn(StressTest::Rounds(1)));

} // namespace grellan
