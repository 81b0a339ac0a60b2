#include "host/data/Json.h"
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

// What the game wrote itself must come back whole; a fault is named by the keys and positions that lead to it.
TEST(JsonTest, ACompleteReadingRefusesWhatIsMissingOrNullAndNamesThePath)
{
    const Value whole = ParseJson(R"({"Ticks":1,"Name":"","Count":1,"Weight":0.5,"Place":{"x":1,"y":2},)"
                                  R"("Sent":{"Ticks":2},"Stops":[{"Ticks":3},{"Ticks":4}],"Later":[1]})");
    const auto read = [](const Value& file) { FromValue<Parcel>(file, {.strict = false, .complete = true}); };
    EXPECT_NO_THROW(read(whole));

    const std::pair<std::function<void(Value&)>, std::string> cases[] = {
        {[](Value& file) { file.Remove("Ticks"); }, "Ticks: the key is missing"},
        {[](Value& file) { file.Set("Sent", nullptr); }, "Sent: it is null"},
        {[](Value& file) { file.Find("Stops")->Items()[1].Remove("Ticks"); }, "Stops[1].Ticks: the key is missing"},
        {[](Value& file) { file.Find("Stops")->Items()[0] = nullptr; }, "Stops[0]: expected a record, found nothing"},
        {[](Value& file) { file.Find("Stops")->Items()[1].Set("Ticks", "4"); }, "Stops[1].Ticks: expected a number"},
        {[](Value& file) { file.Find("Place")->Remove("y"); }, "Place: expected a map of the axes xy"},
        {[](Value& file) {
             file.Set("Place", Value::List({1, 2}));
         },
         "Place: expected a map of the axes xy"},
        {[](Value& file) { file.Set("Count", true); }, "Count: expected a number, found a flag"},
    };
    for (const auto& [damage, fault] : cases) {
        Value file = whole;
        damage(file);
        EXPECT_THAT([&] { read(file); }, FailsWith(fault));
    }
}

TEST(JsonTest, WhateverIsPrintedCanBeReadBack)
{
    const Value awkward = Value::List({"bad \xFF\xC3 bytes \x01", std::nan(""), 1e300});
    EXPECT_EQ(ParseJson(PrintJson(awkward)), Value::List({"bad \uFFFD\uFFFD bytes \x01", 0.0, 1e300}));
}

} // namespace
} // namespace grellan
