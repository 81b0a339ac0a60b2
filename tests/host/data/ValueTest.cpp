#include "host/data/Yaml.h"
#include "support/HostTest.h"

namespace grellan {
namespace {

// A value keeps its text, list or map apart: a copy is deep, a YAML word gives both its number and its spelling, and a
// value may be given one of its own parts.
TEST(ValueTest, CopiesAreDeepWordsKeepTheirSpellingAndAValueMayTakeItsOwnPart)
{
    Value tree = ParseYaml("{count: 12, ratio: 0.5, on: true, name: Zed, list: [1, {a: b}], empty: []}", "t.yaml");
    const Value copy = tree;
    tree.Find("list")->Items()[1].Set("a", "changed");
    EXPECT_EQ(copy["list"].Items()[1]["a"].AsText(), "b");
    EXPECT_NE(copy, tree);

    EXPECT_EQ(copy["count"].AsInt(), 12);
    EXPECT_EQ(copy["count"].AsText(), "12");
    EXPECT_EQ(copy["ratio"].AsDouble(), 0.5);
    EXPECT_EQ(copy["ratio"].AsText(), "0.5");
    EXPECT_TRUE(copy["on"].AsBool());
    EXPECT_EQ(copy["on"].AsText(), "true");
    EXPECT_EQ(copy["count"], Value(12.0));
    EXPECT_TRUE(copy["empty"].IsList() && copy["empty"].Items().empty());
    EXPECT_NE(Value(std::int64_t{9007199254740993}), Value(std::int64_t{9007199254740992}));
    EXPECT_THAT([&] { Value(12).AsText(); }, FailsWith("expected a text, found a number"));

    Value list = copy["list"];
    list = list.Items()[1];
    EXPECT_EQ(list, Value::Map({{"a", "b"}}));
    list = std::move(*list.Find("a"));
    EXPECT_EQ(list.AsText(), "b");
}

} // namespace
} // namespace grellan
