#include "support/HostTest.h"

#include <thread>

namespace grellan {
namespace {

using namespace testing;

class TheLog : public HostTest {
protected:
    TheLog()
    {
        Logger::Written.Add(this, [this](const LogEntry& entry) { heard.push_back(entry.text); });
    }

    // What the log makes of this text, written on the main thread and on another.
    std::vector<std::string> Hear(const std::string& text)
    {
        heard.clear();
        Logger::Info(text);
        std::thread([&] { Logger::Info(text); }).join();
        Logger::Deliver();
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(TheLog, StrikesEachSecretWhereverItStandsForAsLongAsItIsKept)
{
    const std::string text = "token=secret-one, [xx-secret-one-xx]secret-one abc";
    std::optional<LogSecret> one(std::in_place, "secret-one");
    const LogSecret holder("xx-secret-one-xx"), tooShort("abc"), empty("");
    EXPECT_THAT(Hear(text), Each("token=(withheld), [(withheld)](withheld) abc"));

    {
        const LogSecret again("secret-one");
        LogSecret moved = std::move(*one);
        one.reset();
        EXPECT_THAT(Hear("secret-one"), Each("(withheld)"));
    }
    EXPECT_THAT(Hear("secret-one"), Each("secret-one"));
}

TEST_F(TheLog, CutsALongTextBetweenCharactersAndSaysHowMuchIsLeftOut)
{
    std::string accents;
    for (int i = 0; i < 3000; ++i)
        accents += "é";
    const std::string heardLong = Hear("a" + accents).at(0);
    EXPECT_EQ(heardLong, "a" + accents.substr(0, Logger::LongestText - 2) + " ... (1906 more bytes left out)");
    const std::string fits(Logger::LongestText, 'x');
    EXPECT_THAT(Hear(fits), Each(fits));
}

} // namespace
} // namespace grellan
