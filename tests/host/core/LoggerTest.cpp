#include "host/core/Strings.h"
#include "support/CapturedStandardError.h"
#include "support/HostTest.h"

#include <functional>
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
        // A browser reads a reference without its ";" too
        "&#48a1b2c3d4e5f",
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
                                "open-sesame"};
    for (const std::string& text : kept)
        EXPECT_THAT(Hear(text), Each(text));
    EXPECT_THAT(Hear("0a1b2c3d4e5f0A1B2C3D4E5F/tK+9/xQ=!"), Each("(withheld)(withheld)/(withheld)!"));
}

// How writers and servers escape a text: each family on every character, or on those that it must escape.
std::string EachCharacter(std::string_view text, const std::function<std::string(char32_t)>& written)
{
    std::string escaped;
    while (!text.empty())
        escaped += written(TakeCodePoint(text));
    return escaped;
}

std::string EveryBytePercent(std::string_view text)
{
    std::string escaped;
    for (const char c : text)
        escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return escaped;
}

// Letters, digits and "-._~" as they are, a space as "+", every other byte percent-encoded
std::string FormEncoded(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x80 && std::isalnum(byte) != 0) || std::string_view("-._~").find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += c == ' ' ? "+" : EveryBytePercent({&c, 1});
    }
    return escaped;
}

std::string JsonEscape(char32_t c)
{
    if (c < 0x10000)
        return fmt::format("\\u{:04x}", static_cast<unsigned>(c));
    const auto beyond = static_cast<unsigned>(c - 0x10000);
    return fmt::format("\\u{:04X}\\u{:04X}", 0xD800 + (beyond >> 10), 0xDC00 + (beyond & 0x3FF));
}

// A JSON writer: the quote, the backslash, the slash and the control characters by their letters, every character
// beyond ASCII as "\uXXXX"
std::string JsonWritten(std::string_view text)
{
    return EachCharacter(text, [](char32_t c) {
        constexpr std::string_view Plain = "\"\\/\b\f\n\r\t", Letters = "\"\\/bfnrt";
        const std::size_t at = c < 0x80 ? Plain.find(static_cast<char>(c)) : std::string_view::npos;
        return at != std::string_view::npos ? fmt::format("\\{}", Letters[at])
               : c < 0x80                   ? std::string(1, static_cast<char>(c))
                                            : JsonEscape(c);
    });
}

// An HTML page: the five characters that HTML escapes by their names
std::string HtmlWritten(std::string_view text)
{
    return EachCharacter(text, [](char32_t c) {
        constexpr std::string_view Plain = "&<>\"'";
        constexpr std::array Names = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
        const std::size_t at = c < 0x80 ? Plain.find(static_cast<char>(c)) : std::string_view::npos;
        std::string written;
        if (at != std::string_view::npos)
            return std::string(Names[at]);
        AppendCodePoint(written, c);
        return written;
    });
}

// Every family, for a secret that holds the bytes with which escapes begin, the characters that each family must
// escape, letters beyond ASCII and one beyond the first 65,536 characters
TEST_F(TheLog, StrikesASecretInEachFamilyOfEscapesForEveryCharacter)
{
    const std::string values[] = {"Pa55%word7", "Pa55&word7", "Pa55\\word7", "Pa55\"word7", "Pa55<word7",
                                  "Grüße-2024", "Tok𝔊en-9f",  "tab\tkey-42", "a/b/c'd-42",  "open<sesame"};
    const std::pair<std::string, std::function<std::string(std::string_view)>> families[] = {
        {"as it is", [](std::string_view text) { return std::string(text); }},
        {"every byte percent-encoded", &EveryBytePercent},
        {"every byte percent-encoded, lower case",
         [](std::string_view text) {
             std::string escaped = EveryBytePercent(text);
             std::ranges::transform(escaped, escaped.begin(), [](unsigned char c) { return std::tolower(c); });
             return escaped;
         }},
        {"form-encoded", &FormEncoded},
        {"form-encoded twice", [](std::string_view text) { return FormEncoded(FormEncoded(text)); }},
        {"form-encoded three times", [](std::string_view text) { return FormEncoded(FormEncoded(FormEncoded(text))); }},
        {"every character in JSON", [](std::string_view text) { return EachCharacter(text, &JsonEscape); }},
        {"a JSON writer", &JsonWritten},
        {"JSON in JSON", [](std::string_view text) { return JsonWritten(JsonWritten(text)); }},
        {"every character in decimal HTML",
         [](std::string_view text) {
             return EachCharacter(text, [](char32_t c) { return fmt::format("&#{};", static_cast<unsigned>(c)); });
         }},
        {"every character in hex HTML",
         [](std::string_view text) {
             return EachCharacter(text, [](char32_t c) { return fmt::format("&#X{:05X};", static_cast<unsigned>(c)); });
         }},
        {"an HTML page", &HtmlWritten},
        {"JSON on an HTML page", [](std::string_view text) { return HtmlWritten(JsonWritten(text)); }},
        {"a form's value in JSON on an HTML page",
         [](std::string_view text) { return HtmlWritten(JsonWritten(FormEncoded(text))); }},
        {"HTML percent-encoded", [](std::string_view text) { return EveryBytePercent(HtmlWritten(text)); }},
    };
    std::vector<LogSecret> kept;
    for (const std::string& value : values)
        kept.emplace_back(value);
    for (const auto& [family, escaped] : families) {
        for (const std::string& value : values)
            EXPECT_THAT(Hear("said [" + escaped(value) + "]"), Each("said [(withheld)]")) << family << ": " << value;
    }

    // The forms in which servers were seen to repeat them, and the families mixed in one text
    const std::string echoes[] = {
        "Pa55%25word7",
        "Pa55%2525word7",
        "&#80;&#97;&#53;&#53;&#38;&#119;&#111;&#114;&#100;&#55;",
        "\\u0050\\u0061\\u0035\\u0035\\u005c\\u0077\\u006f\\u0072\\u0064\\u0037",
        "Gr\\u00fc\\u00dfe-2024",
        "Gr&#252;&#xdf;e-2024",
        "Gr%C3%BC%c3%9fe-2024",
        "Tok\\ud835\\udd0aen-9f",
        "Tok&#x1D50A;en-9f",
        "Pa55\\\"word7",
        "Pa55&quot;word7",
        "Pa55\\u0022word7",
        "Pa55&lt;word7",
        "Pa55\\u003cword7",
        "open&lt;sesame",
        "Pa55&amp;w&#111;rd7",
        "Pa55&amp;amp;word7",
        "Gr\\u00fc&#xdf;e%2D2024",
        "Pa55&#37;2525word7",
        "Pa55\\u0025w%6Frd7",
        "tab\\tkey-42",
        "a\\/b\\/c&apos;d-42",
        "PA55%25WORD7",
        "pA55&AMP;WORD7",
        // References as a browser reads them: without their ";", and with leading zeros
        "Pa55&ampword7",
        "Pa55&#38word7",
        "Pa55&#x26word7",
        "Pa55&LTword7",
        "Gr&#252&#223e-2024",
        "Gr&#x00000000000FC;&#0000000000223;e-2024",
    };
    for (const std::string& echo : echoes)
        EXPECT_THAT(Hear("said [" + echo + "]"), Each("said [(withheld)]")) << echo;
    EXPECT_THAT(Hear("Pa55%25word7 and Gr&#252;&#xdf;e-2024"), Each("(withheld) and (withheld)"));

    // Near misses: an escape that is broken, stands for another character or for half of one, and letters alone in
    // another case
    const std::string near[] = {
        "Pa55%2word7",           "Pa55%%word7",     "Pa55%25%word7",          "Pa55&amp word7",
        "Pa55&word;word7",       "Pa55&#380word7",  "a/b/c&aposd-42",         "Pa55\\u005word7",
        "Gr\\u00fc\\u00df-2024", "Gr&#252e-2024",   "Gr&#xfc&#xdfe-2024",     "Gr&#xfc;&#xd;e-2024",
        "Gr%C3e-2024",           "Tok\\ud835en-9f", "Tok\\udd0a\\ud835en-9f", "Tok&#xD835;&#xDD0A;en-9f",
        "Tok&#1114112;en-9f",    "OPEN&lt;SESAME",  "open&LT;Sesame",         "tab\\key-42",
    };
    for (const std::string& text : near)
        EXPECT_THAT(Hear(text), Each(text)) << text;
}

// A secret that itself holds an escape is struck as it stands, and where a writer escaped its other characters; as
// read, it may be a word.
TEST_F(TheLog, StrikesASecretThatHoldsAnEscapeInEachOfItsReadings)
{
    const LogSecret held("a\"b%41cd-9"), word("%53unflower");
    const std::string echoes[] = {"a\"b%41cd-9", "a\\\"b%41cd-9", "a&quot;b%41cd-9", "a%22b%2541cd-9",
                                  "%53UNFLOWER", "%2553unflower", "Sunflower",       "&#83;unflower"};
    for (const std::string& echo : echoes)
        EXPECT_THAT(Hear("[" + echo + "]"), Each("[(withheld)]")) << echo;
    for (const std::string text : {"SUNFLOWER", "sunflower"})
        EXPECT_THAT(Hear(text), Each(text));
}

// A server that issues a token of kilobytes, nearly all of one byte as Base64 writes zeros, and then a message of
// megabytes that holds all but the end of it again and again
TEST_F(TheLog, StrikesALongTokenFromALongMessage)
{
    const std::string token = std::string(3998, 'A') + "Q7";
    const LogSecret kept(token);
    // Megabytes on standard error would bury the rest.
    Logger::SetEchoLevel(LogLevel::Exception);
    const std::string before[] = {std::string(4'000'000, 'A'), [&] {
                                      std::string prefixes;
                                      while (prefixes.size() < 4'000'000)
                                          prefixes += token.substr(0, token.size() - 1);
                                      return prefixes;
                                  }()};
    for (const std::string& message : before) {
        for (const std::string& echo : {token, EveryBytePercent(token), FormEncoded(FormEncoded(token))}) {
            const std::string heard = Hear(message + echo + " at the end").at(0);
            EXPECT_EQ(heard.substr(0, 2000), message.substr(0, 2000));
            EXPECT_EQ(heard.substr(heard.size() - 30), message.substr(message.size() - 9) + "(withheld) at the end");
        }
    }
    Logger::SetEchoLevel(LogLevel::Log);
}

// An address's user part holds a password, however the address is written.
TEST_F(TheLog, WritesTheUserPartOfEachAddressAsStars)
{
    const std::pair<std::string, std::string> lines[] = {
        {"[Backend] HttpRequest GET https://user:pa55word@example.com:8443/get-endpoints requestId=1",
         "[Backend] HttpRequest GET https://***@example.com:8443/get-endpoints requestId=1"},
        {R"({"Url":"https:\/\/user:pa55word@example.com\/login"})", R"({"Url":"https:\/\/***@example.com\/login"})"},
        {"http://u:p@ss@[::1]/ and ftp://token@host", "http://***@[::1]/ and ftp://***@host"},
        {"https:/user:pa55word@example.com/ and http:///u:pa55word@host",
         "https:/***@example.com/ and http:///***@host"},
        {R"({"Url":"https:\/user:pa55word@example.com"})", R"({"Url":"https:\/***@example.com"})"},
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

// Bytes that are no UTF-8 fail a strict reader of the log, 0x9B begins a terminal's command, and readers that split
// lines at Unicode's own line breaks would see a line that the game never wrote.
TEST_F(TheLog, WritesEachEntryAsUtf8WithUnicodesLineBreaksEscaped)
{
    const std::pair<std::string, std::string> lines[] = {
        {"overlong \xC0\x8A and \xE0\x80\x8A and \xF0\x80\x80\x8A",
         R"(overlong \xc0\x8a and \xe0\x80\x8a and \xf0\x80\x80\x8a)"},
        {"a lone surrogate \xED\xA0\x80, beyond \xF4\x90\x80\x80",
         R"(a lone surrogate \xed\xa0\x80, beyond \xf4\x90\x80\x80)"},
        {"a lone lead \xE2 or \xC3, cut short \xE2\x82", R"(a lone lead \xe2 or \xc3, cut short \xe2\x82)"},
        {"raw \x85 and \x9B"
         "2J, never UTF-8 \xFE\xFF\xF8",
         R"(raw \x85 and \x9b2J, never UTF-8 \xfe\xff\xf8)"},
        {"no\u2028FORGED\u2029LINES\u0085here", R"(no\u2028FORGED\u2029LINES\u0085here)"},
        // Marks and overrides of direction, with which a viewer would show "[ok] exe.txt" for what is "[ok] txt.exe"
        {"[ok] \u202Etxt.exe\u202C, \u2067x\u2069 \u200Fy\u200E\u061C",
         R"([ok] \u202etxt.exe\u202c, \u2067x\u2069 \u200fy\u200e\u061c)"},
        {"kept: é, €, 𝔊, \uFFFD, \u2027 and \u202F", "kept: é, €, 𝔊, \uFFFD, \u2027 and \u202F"},
    };
    for (const auto& [line, written] : lines) {
        EXPECT_THAT(Hear(line), Each(written));
        CapturedStandardError standardError;
        Logger::Warning(line);
        EXPECT_EQ(standardError.Stop(), "warning: " + written + "\n");
    }
    TakeWarnings();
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

// A cut inside one of the log's own escapes would show bytes that the server never sent ("x85" at the tail's start) or
// an escape that reads wrongly ("\u20" at the head's end); so the head ends before such a piece, and the tail starts
// after it.
TEST_F(TheLog, CutsALongTextBetweenWholeEscapesAndCharacters)
{
    const std::pair<std::string, std::string> pieces[] = {
        {"\x85", R"(\x85)"}, {"\u2028", R"(\u2028)"}, {"\n", R"(\n)"}, {"\0"s, R"(\0)"}, {"€", "€"}, {"𝔊", "𝔊"},
    };
    // Written, each text is 6,000 bytes: the note is 31 bytes, the head 2,032 and the tail 2,033.
    constexpr std::size_t Written = 6000, HeadEnd = 2032, TailStart = Written - 2033;
    const auto note = [](std::size_t leftOut) { return fmt::format(" ... ({} bytes left out) ... ", leftOut); };
    for (const auto& [raw, written] : pieces) {
        for (std::size_t inside = 1; inside < written.size(); ++inside) {
            const std::size_t after = written.size() - inside;
            const std::string atTheHead =
                std::string(HeadEnd - inside, 'a') + raw + std::string(Written - HeadEnd - after, 'b');
            EXPECT_THAT(Hear(atTheHead), Each(std::string(HeadEnd - inside, 'a') + note(TailStart - HeadEnd + inside) +
                                              std::string(Written - TailStart, 'b')))
                << written << " cut after " << inside << " at the head";
            const std::string atTheTail =
                std::string(TailStart - inside, 'a') + raw + std::string(Written - TailStart - after, 'b');
            EXPECT_THAT(Hear(atTheTail), Each(std::string(HeadEnd, 'a') + note(TailStart + after - HeadEnd) +
                                              std::string(Written - TailStart - after, 'b')))
                << written << " cut after " << inside << " at the tail";
        }
    }
}

} // namespace
} // namespace grellan
