#include "host/net/AnswerBudget.h"
#include "host/core/Strings.h"
#include "support/HostTest.h"

namespace grellan {

namespace {

using namespace testing;

// A list of this many values, itself among them
std::string Zeros(std::size_t values)
{
    std::string text = "[0";
    for (std::size_t i = 2; i < values; ++i)
        text += ",0";
    return text + "]";
}

// Each answer may hold its bound and no more, and the answers under way theirs together; a budget that goes gives
// back what it held.
TEST(AnswerBudgetTest, RefusesATreePastItsBoundAloneOrWithTheOthersUnderWay)
{
    constexpr std::size_t Most = AnswerBudget::MostValues;
    {
        AnswerBudget alone("http://127.0.0.1:9/alone");
        EXPECT_THAT([&] { ParseJson(Zeros(Most + 1), &alone); },
                    ThrowsMessage<OverBudget>("The answer from http://127.0.0.1:9/alone holds more than 65536 values"));
    }
    std::optional<AnswerBudget> first(std::in_place, "http://127.0.0.1:9/first");
    AnswerBudget second("http://127.0.0.1:9/second");
    EXPECT_EQ(ParseJson(Zeros(Most), &*first).Items().size(), Most - 1);
    ParseJson(Zeros(Most / 2), &second);
    const auto third = [&] {
        AnswerBudget budget("http://127.0.0.1:9/third");
        return ParseJson(Zeros(Most / 2 + 1), &budget);
    };
    EXPECT_THAT(third, ThrowsMessage<OverBudget>("The answers under way would hold more than 131072 values together "
                                                 "with the one from http://127.0.0.1:9/third"));
    first.reset();
    EXPECT_EQ(third().Items().size(), Most / 2);
}

// A number, text or key is one value however long, so its bytes have a bound of their own, counted from the last token
// handed over. A token past it is refused while it is read: these are cut off, and would read as malformed at their
// end.
TEST(AnswerBudgetTest, RefusesATokenPastItsBoundWhileItIsRead)
{
    constexpr std::size_t Most = AnswerBudget::MostTokenBytes;
    const std::string endless[] = {
        "[" + std::string(Most + 1, '7'),
        "[\"" + std::string(Most, 'a'),
        "{\"" + std::string(Most, 'k'),
        "[" + std::string(Most + 1, ' '),
        "[[]" + ReplaceAll(std::string(Most / 3 + 1, ','), ",", ",[]"),
        // The reader holds literals and what lies around them together until the next number or text.
        "[null" + ReplaceAll(std::string(3, ','), ",", std::string(Most / 2, ' ') + ",true"),
    };
    for (const std::string& text : endless) {
        SCOPED_TRACE(text.substr(0, 4));
        AnswerBudget budget("http://127.0.0.1:9/long");
        EXPECT_THAT([&] { ParseJson(text, &budget); },
                    ThrowsMessage<OverBudget>(
                        "The answer from http://127.0.0.1:9/long holds a token of more than 65536 bytes, from byte 0"));
    }
    const std::string text(Most - 4, 'a');
    AnswerBudget budget("http://127.0.0.1:9/texts");
    EXPECT_EQ(ParseJson(fmt::format(R"(["{0}", "{0}" ,"{0}"])", text), &budget).Items().at(2).AsText(), text);
    EXPECT_EQ(ParseJson(fmt::format(R"({{"{0}":1}})", text), &budget).Entries().at(0).key, text);
}

} // namespace

} // namespace grellan
