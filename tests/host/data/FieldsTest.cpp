#include "host/data/Json.h"
#include "support/HostTest.h"

namespace grellan {
namespace {

// A number whose codec says whether its key is skipped on reading.
template <bool Ignored>
struct Mark {
    int Number = 0;
};

} // namespace

template <bool Ignored>
struct Codec<Mark<Ignored>> {
    static constexpr bool IgnoredOnReading = Ignored;
    static void Read(Mark<Ignored>& target, const Value& value, const Reading&) { target.Number = value.AsInt(); }
    static Value Write(const Mark<Ignored>& source, const Writing&) { return source.Number; }
};

namespace {

struct Marks {
    Mark<true> Skipped;
    Mark<false> Kept;
    int Plain = 0;
    FIELDS(Skipped, Kept, Plain);
};

// What the codec declares decides, not that it declares it.
TEST(FieldsTest, AKeyIsSkippedOnReadingOnlyWhereItsCodecSaysSo)
{
    for (const Reading reading : {Reading{.strict = false}, Reading{.strict = false, .exact = true}}) {
        const auto marks = FromValue<Marks>(ParseJson(R"({"Skipped":3,"Kept":4,"Plain":5})"), reading);
        EXPECT_EQ(marks.Skipped.Number, 0);
        EXPECT_EQ(marks.Kept.Number, 4);
        EXPECT_EQ(marks.Plain, 5);
    }
    EXPECT_EQ(ToJson(Marks{{1}, {2}, 3}), R"({"Skipped":1,"Kept":2,"Plain":3})");
}

} // namespace
} // namespace grellan
