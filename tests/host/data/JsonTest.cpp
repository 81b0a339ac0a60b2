#include "host/data/Json.h"
#include "host/core/Files.h"
#include "host/platform/DataFolder.h"
#include "support/HostTest.h"

namespace grellan {
namespace {

struct Stamp {
    std::int64_t Ticks = 0;
    FIELDS(Ticks);
};

struct Parcel : Stamp {
    CLASS(Parcel, Stamp);
    std::string Name;
    int Count = 7;
    float Weight = 0;
    Vec2 Place{};
    std::shared_ptr<Stamp> Sent;
    std::vector<std::shared_ptr<Stamp>> Stops;
    FIELDS(Name, Count, Weight, Place, Sent, Stops);
};

TEST(JsonTest, RecordsKeepTheirOrderPrecisionAndScript)
{
    const std::string text = R"({"Ticks":639032112000000001,"Name":"Жу \"飴\"\n🍬","Count":-3,"Weight":0.1,)"
                             R"("Place":{"x":1.0,"y":-2.5},"Sent":{"Ticks":0},"Stops":[{"Ticks":4}]})";
    const auto parcel = FromJson<Parcel>(text);
    EXPECT_EQ(ToJson(parcel), text);

    const Parcel copy = DeepCopy(parcel);
    parcel.Stops[0]->Ticks = 5;
    EXPECT_EQ(ToJson(copy), text);
}

TEST(JsonTest, AbsentRecordsAreWrittenAsDefaultsOrLeftOut)
{
    EXPECT_THAT(ToJson(Parcel()), testing::HasSubstr(R"("Sent":{"Ticks":0})"));
    EXPECT_THAT(ToJson(Parcel(), {.omitAbsent = true}), testing::Not(testing::HasSubstr("Sent")));
}

TEST(JsonTest, ReadingForgivesStrayKeysAndHugeNumbersButNotWrongKinds)
{
    EXPECT_EQ(FromJson<Parcel>(R"({"Colour":"red"})").Count, 7);
    EXPECT_EQ(FromJson<Parcel>(R"({"Count":1e99})").Count, std::numeric_limits<int>::max());
    EXPECT_THAT([] { FromJson<Parcel>(R"({"Sent":{"Ticks":"now"}})"); }, FailsWith("Sent.Ticks: expected a number"));
    EXPECT_THAT([] { ParseJson(R"({"Count":)"); }, FailsWith("malformed"));
    EXPECT_THAT([] { ParseJson(std::string(100'000, '[')); }, FailsWith("nested"));
}

// What the game wrote itself is read as exactly as it was written: a missing key leaves the field as constructed (a
// shared record as one of default fields), and a value of another kind fails, named by the path that leads to it.
TEST(JsonTest, AnExactReadingTakesMissingKeysAsDefaultsAndRefusesWrongKindsNullsFractionsAndRanges)
{
    const auto read = [](std::string_view text) {
        return FromValue<Parcel>(ParseJson(text), {.strict = false, .exact = true});
    };
    const Parcel sparse = read(R"({"Name":"box","Place":{"y":2},"Stops":[{}],"Extra":null})");
    EXPECT_EQ(ToJson(sparse), R"({"Ticks":0,"Name":"box","Count":7,"Weight":0.0,"Place":{"x":0.0,"y":2.0},)"
                              R"("Sent":{"Ticks":0},"Stops":[{"Ticks":0}]})");
    EXPECT_EQ(read(R"({"Count":2147483647,"Ticks":-9223372036854775808,"Weight":3.0})").Ticks, INT64_MIN);

    const std::pair<std::string_view, std::string> cases[] = {
        {R"({"Sent":null})", "Sent: it is null"},
        {R"({"Stops":[{"Ticks":3},null]})", "Stops[1]: expected a record, found nothing"},
        {R"({"Stops":[{"Ticks":"4"}]})", "Stops[0].Ticks: expected a number"},
        {R"({"Stops":{"Ticks":4}})", "Stops: expected a list, found a map"},
        {R"({"Place":[1,2]})", "Place: expected a map of the axes xy"},
        {R"({"Count":true})", "Count: expected a number, found a flag"},
        {R"({"Count":2.5})", "Count: expected a whole number, found 2.5"},
        {R"({"Count":2147483648})", "Count: 2147483648 is past the range of a 32-bit integer"},
        {R"({"Count":-2147483649})", "Count: -2147483649 is past the range of a 32-bit integer"},
        {R"({"Ticks":9223372036854775808})", "Ticks: 9.223372036854776e+18 is past the range of a 64-bit integer"},
        {R"({"Weight":1e39})", "Weight: 1e+39 is past the range of a 32-bit number"},
        {R"({"Place":{"x":"1","y":2}})", "Place: expected a number"},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_THAT([&] { read(text); }, FailsWith(fault)) << text;
}

TEST(JsonTest, WhateverIsPrintedCanBeReadBack)
{
    const Value awkward = Value::List({"bad \xFF\xC3 bytes \x01", std::nan(""), 1e300});
    EXPECT_EQ(ParseJson(PrintJson(awkward)), Value::List({"bad \uFFFD\uFFFD bytes \x01", 0.0, 1e300}));
}

// A number that no double holds is well formed: it is said to be out of range, where it stands in a save as the game
// writes it.
TEST(JsonTest, ANumberPastTheRangeOfADoubleIsToldApartFromMalformedText)
{
    const std::string save = Files::Read(ProgramFolder() + "/test-assets/Saves/Late.json").value();
    const std::size_t at = save.find("1271");
    for (const std::string number : {"1e309", "-1e309", "2.5e400"}) {
        SCOPED_TRACE(number);
        const std::string text = std::string(save).replace(at, 4, number);
        EXPECT_THAT([&] { ParseJson(text); },
                    FailsWith(fmt::format("a number out of range at byte {}: JSON numbers must fit a double",
                                          at + number.size())));
    }
    EXPECT_THAT([&] { ParseJson(std::string(save).replace(at, 4, "1e")); }, FailsWith("malformed JSON at byte"));
}

} // namespace
} // namespace grellan
