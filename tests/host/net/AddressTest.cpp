#include "host/net/Address.h"
#include "host/net/Encoding.h"

#include <gmock/gmock.h>

namespace grellan {

namespace {

using namespace testing;

// How the reading takes texts that people write and servers send: a scheme with one to three slashes, in capitals,
// a host in numeric forms, a user part where it ends.
TEST(AddressReading, ReadsEachFormAsTheRequestsDo)
{
    const struct {
        std::string text;
        bool secure;
        std::string host;
        bool loopback, userPart;
        std::string shown;
    } readable[] = {
        {"https:/127.0.0.1:8/get-endpoints", true, "127.0.0.1", true, false, "https://127.0.0.1:8/get-endpoints"},
        {"https:///dwh.example/x", true, "dwh.example", false, false, "https://dwh.example/x"},
        {"HTTPS://Dwh.Example", true, "Dwh.Example", false, false, "https://Dwh.Example/"},
        {"http:/user:pa55word@dwh.example/", false, "dwh.example", false, true, "http://***@dwh.example/"},
        {"http://127.0.0.1@dwh.example/", false, "dwh.example", false, true, "http://***@dwh.example/"},
        {"http://:pa55word@dwh.example/", false, "dwh.example", false, true, "http://***@dwh.example/"},
        {"http://dwh.example/#@127.0.0.1", false, "dwh.example", false, false, "http://dwh.example/#@127.0.0.1"},
        {"http://dwh.example?@127.0.0.1/", false, "dwh.example", false, false, "http://dwh.example/?@127.0.0.1/"},
        {"http://0x7f.1/", false, "127.0.0.1", true, false, "http://127.0.0.1/"},
        {"http://2130706433/", false, "127.0.0.1", true, false, "http://127.0.0.1/"},
        {"http://[0:0:0:0:0:0:0:1]:8/", false, "[::1]", true, false, "http://[::1]:8/"},
        {"http://Game.LOCALHOST/", false, "Game.LOCALHOST", true, false, "http://Game.LOCALHOST/"},
        {"http://localhost./", false, "localhost.", false, false, "http://localhost./"},
        {"http://127.0.0.1.example/", false, "127.0.0.1.example", false, false, "http://127.0.0.1.example/"},
        {"http://localhost.example/", false, "localhost.example", false, false, "http://localhost.example/"},
        {"http://[::ffff:7f00:1]/", false, "[::ffff:7f00:1]", false, false, "http://[::ffff:7f00:1]/"},
    };
    for (const auto& expected : readable) {
        SCOPED_TRACE(expected.text);
        const auto address = Address::Read(expected.text);
        ASSERT_TRUE(address);
        EXPECT_EQ(address->IsSecure(), expected.secure);
        EXPECT_EQ(address->Host(), expected.host);
        EXPECT_EQ(address->IsLoopback(), expected.loopback);
        EXPECT_EQ(address->HasUserPart(), expected.userPart);
        EXPECT_EQ(address->Masked(), expected.shown);
        EXPECT_EQ(MaskedAddress(expected.text), expected.shown);
    }

    for (const std::string text :
         {"https:dwh.example/x", "https:////dwh.example/x", "https:\\\\dwh.example/", " https://dwh.example/",
          "dwh.example/x", "ftp://127.0.0.1/", "http://dwh example/", "http://dwh.example:99999/",
          "http://user:pa55word@/x", "http://dwh example/?key=pa55word", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Address::Read(text));
        EXPECT_EQ(MaskedAddress(text),
                  text.find_first_of("@?") == std::string::npos ? text : "(an address that cannot be read)");
    }
}

TEST(AddressReading, KnowsEveryFormOfItsUserPart)
{
    const auto forms = [](std::string_view text) { return Address::Read(text).value().UserPartForms(); };
    EXPECT_THAT(forms("http://player:pa55%40word@dwh.example/"),
                UnorderedElementsAre("player:pa55@word", "player:pa55%40word", EncodeBase64("player:pa55@word"),
                                     "pa55@word", "pa55%40word"));
    EXPECT_THAT(forms("http://editor@dwh.example/"), UnorderedElementsAre("editor:", EncodeBase64("editor:")));
    EXPECT_THAT(forms("http://dwh.example/"), IsEmpty());
    const auto values = [](std::string_view text) { return Address::Read(text).value().QueryValues(); };
    EXPECT_THAT(values("http://dwh.example/export?user=editor&password=x7%2Bk&=&flag#key=fragment"),
                UnorderedElementsAre("editor", "x7%2Bk", "x7+k", "flag"));
    EXPECT_THAT(values("http://dwh.example/export#?key=fragment"), IsEmpty());
    EXPECT_EQ(EncodeBase64("player:pa55wordQZ7"), "cGxheWVyOnBhNTV3b3JkUVo3");
    EXPECT_EQ(Address::Read("http://dwh.example/export?key=k").value().WithQuery("sheet=Jobs"),
              "http://dwh.example/export?key=k&sheet=Jobs");
    EXPECT_EQ(Address::Read("http://dwh.example/export#?key").value().WithQuery("sheet=Jobs"),
              "http://dwh.example/export?sheet=Jobs#?key");
}

} // namespace

} // namespace grellan
