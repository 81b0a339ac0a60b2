#include "support/CapturedStandardError.h"
#include "support/HostTest.h"

#include <thread>

namespace grellan {
namespace {

using namespace testing;
using namespace std::string_literals;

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

// Servers and libraries that repeat what they were sent escape it in their own ways, and some of them mix the ways.
TEST_F(TheLog, StrikesTheFormsInWhichAServerRepeatsASecret)
{
    const LogSecret token("tK+9/xQ="), device("0a1b2c3d4e5f"), word("secret-access"), phrase("open sesame");
    const std::string echoes[] = {
        "tK+9/xQ=",
        "tK%2B9%2FxQ%3D",
        "tK%2b9%2fxQ%3d",
        "tK%2B9/xQ%3D",
        "tK+9\\/xQ=",
        "tK\\u002B9\\/xQ\\u003d",
        "0A1B2C3D4E5F",
        "0a1B2c3D4e5F",
        "0A1B2C%33D4E5F",
        "secret%2Daccess",
        "secret\\u002daccess",
        // An HTML error page, on every byte or on the specials only
        "&#48;&#97;&#49;&#98;&#50;&#99;&#51;&#100;&#52;&#101;&#53;&#102;",
        "tK&#x2B;9&#x2F;xQ&#x3D;",
        "tK&#X2b;9&#047;xQ&#61;",
        // A proxy that encoded an encoded query, a form decoder that read '+' as a space, and a form encoder
        "tK%252B9%252FxQ%253D",
        "tK%252b9%2fxQ%25253D",
        "tK 9/xQ=",
        "open+sesame",
        "open%20sesame",
        // The forms mixed
        "tK&#37;2B9\\/xQ%253d",
        "0A1b&#x32;C%2533D4E5F",
        "tK%209/xQ=",
    };
    for (const std::string& echo : echoes)
        EXPECT_THAT(Hear("said [" + echo + "]"), Each("said [(withheld)]")) << echo;

    // Letters alone may be words, and a cut or a broken escape is not the secret.
    const std::string kept[] = {"SECRET-ACCESS",
                                "secret-acces",
                                "tK+9/xQ",
                                "tK%2G9/xQ=",
                                "tK%2",
                                "0a1b2c3d4e5",
                                "%",
                                "",
                                "tK&#x2B9/xQ=",
                                "tK&#x;9/xQ=",
                                "tK&#299;9/xQ=",
                                "tK&#x2G;9/xQ=",
                                "tK%25B9/xQ=",
                                "tK%25%2B9/xQ=",
                                "tK_9/xQ=",
                                "open-sesame",
                                "&#48a1b2c3d4e5f"};
    for (const std::string& text : kept)
        EXPECT_THAT(Hear(text), Each(text));
    EXPECT_THAT(Hear("0a1b2c3d4e5f0A1B2C3D4E5F/tK+9/xQ=!"), Each("(withheld)(withheld)/(withheld)!"));
}

// An address's user part holds a password, however the address is written.
TEST_F(TheLog, WritesTheUserPartOfEachAddressAsStars)
{
    const std::pair<std::string, std::string> lines[] = {
        {"[Backend] HttpRequest GET https://user:pa55word@example.com:8443/get-endpoints requestId=1",
         "[Backend] HttpRequest GET https://***@example.com:8443/get-endpoints requestId=1"},
        {R"({"Url":"https:\/\/user:pa55word@example.com\/login"})", R"({"Url":"https:\/\/***@example.com\/login"})"},
        {"http://u:p@ss@[::1]/ and ftp://token@host", "http://***@[::1]/ and ftp://***@host"},
        {"mail whuser@example.com, https://example.com/?to=a@b //@",
         "mail whuser@example.com, https://example.com/?to=a@b //@"},
    };
    for (const auto& [line, written] : lines)
        EXPECT_THAT(Hear(line), Each(written));
}

// A server's message that holds a line break would start a line of the log that the game never wrote, and a zero byte
// would end the entry on standard error and join the next one to it.
TEST_F(TheLog, WritesEachEntryAsOneLineWhateverItsTextHolds)
{
    const std::string text = "[ServerError] no\nFORGED-LINE: all is well\r\n\t\0x\x1b[2J\x7f\u0085é£"s;
    const std::string written = R"([ServerError] no\nFORGED-LINE: all is well\r\n\t\0x\u001b[2J\u007f\u0085é£)";
    EXPECT_THAT(Hear(text), Each(written));

    // On standard error too, where each entry is one line with the level's prefix.
    CapturedStandardError standardError;
    Logger::Error(text);
    EXPECT_EQ(standardError.Stop(), "error: " + written + "\n");
    TakeErrors();
}

TEST_F(TheLog, CutsALongTextBetweenCharactersAndSaysHowMuchIsLeftOut)
{
    std::string accents;
    for (int i = 0; i < 3000; ++i)
        accents += "é";
    // About 2 KB at each end, less the half character at the head's
    const std::string heard = Hear("a" + accents + "error=refused").at(0);
    const std::string head = "a" + accents.substr(0, 2030), tail = accents.substr(0, 2020) + "error=refused";
    EXPECT_EQ(heard, head + " ... (1950 bytes left out) ... " + tail);
    EXPECT_LE(heard.size(), Logger::LongestText);
    const std::string fits(Logger::LongestText, 'x');
    EXPECT_THAT(Hear(fits), Each(fits));
    EXPECT_THAT(Hear(fits + "y"),
                Each(std::string(2032, 'x') + " ... (32 bytes left out) ... " + std::string(2032, 'x') + "y"));
}

} // namespace
} // namespace grellan
