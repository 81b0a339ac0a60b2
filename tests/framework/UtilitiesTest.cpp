/*
 * Checks the framework's small helpers one by one: price lists, weighted picks, text parsing, the
 * state machine, serialized dictionaries, list pools, tree searches, asset lookup, canvas
 * positions and the typewriter tween. Tests that need objects build them from a short scene text,
 * and the others call the helper directly. Malformed input gets as much attention as good input,
 * so the expected values also fix which entries are dropped, defaulted or refused.
 */
#include "framework/App.h"
#include "framework/FrameworkClasses.h"
#include "framework/prices/EventResourceClaimed.h"
#include "framework/random/WeightedRandom.h"
#include "framework/scene/Assets.h"
#include "framework/scene/ExtendedBehavior.h"
#include "framework/scene/ObjectComment.h"
#include "framework/scene/SceneObjectExtensions.h"
#include "framework/scene/VostrelUIBehaviour.h"
#include "framework/text/EnumUtils.h"
#include "framework/text/ParseUtils.h"
#include "framework/time/DateTimeExtensions.h"
#include "framework/tweens/TextTweenExtensions.h"
#include "framework/util/ListPool.h"
#include "framework/util/SerializableDictionary.h"
#include "framework/util/StateMachine.h"
#include "host/data/Json.h"
#include "host/widgets/Text.h"
#include "support/HostTest.h"

namespace grellan {

namespace {

using testing::ElementsAre;

enum class Treat { Cake, Toffee };

class Utilities : public HostTest {
protected:
    Utilities() { RegisterFrameworkClasses(); }
};

TEST_F(Utilities, PriceListsMergeInOrderOfArrival)
{
    // Xp with amount 0 and the price without a name are dropped on arrival. Sugar stays at 5 - 5 =
    // 0, because an entry that is already listed is kept, and Coin stops at INT_MAX where adding 1
    // would overflow.
    PriceList list(std::vector<Price>{{"Sugar", 5}, {"Xp", 0}, {"Coin", INT_MAX}, {"", 7}, {"Sugar", -5}, {"Coin", 1}});
    EXPECT_THAT(list.Prices(), ElementsAre(Price{"Sugar", 0}, Price{"Coin", INT_MAX}));
    EXPECT_FALSE(MakeClaim({.PriceList = list})->HasXp());
    list.Add({"Xp", 1});
    EXPECT_TRUE(MakeClaim({.PriceList = list})->HasXp());
}

TEST_F(Utilities, WeightedPicksFollowTheirWeights)
{
    const std::vector<int> options{0, 1, 2, 3};
    std::array<int, 4> picked{};
    for (int i = 0; i < 4000; ++i)
        ++picked[WeightedRandom::Get(options, {0, 1, -2, 3})];
    // A negative weight counts as 0, so the total is 1 + 3 = 4 and the last option expects 3/4 of
    // 4000 picks. The standard deviation is about 27, so a margin of 100 rarely fails by chance.
    EXPECT_EQ(picked[0] + picked[2], 0);
    EXPECT_NEAR(picked[3], 3000, 100);
    // A single option needs no weight, whereas the four options below fail because none of their
    // weights is above 0.
    EXPECT_EQ(WeightedRandom::Get<int>({7}, {}), 7);
    EXPECT_THAT([] { WeightedRandom::Get<int>({}, {}); }, FailsWith("empty list"));
    EXPECT_THAT([&] { WeightedRandom::Get(options, {0, 0}); }, FailsWith("above 0"));
}

TEST_F(Utilities, EnumerationsParseStrictly)
{
    EXPECT_EQ(EnumUtils::ToEnum<Treat>("toffee", "row"), Treat::Toffee);
    // Names match in any letter case, and a number is taken as the enumerator's value.
    EXPECT_EQ(EnumUtils::ToEnum<Treat>("1", "row"), Treat::Toffee);
    // The no-break space counts as whitespace, so text pasted with one is refused and not trimmed.
    const std::pair<OptionalText, const char*> refusals[] = {
        {std::nullopt, "null value! id: row"},
        {"", "empty string"},
        {"Cake\u00A0", "whitespace around"},
        {"Fudge", "Failed to parse value: Fudge to enum: Treat! id: row"},
    };
    for (const auto& refusal : refusals)
        EXPECT_THAT([&] { EnumUtils::ToEnum<Treat>(refusal.first, "row"); }, FailsWith(refusal.second));

    Treat parsed{};
    EXPECT_FALSE(EnumUtils::TryToEnum("Fudge", parsed, Treat::Toffee));
    // On failure the output still receives the fallback, so a caller may use it without looking at
    // the result.
    EXPECT_EQ(parsed, Treat::Toffee);
}

TEST_F(Utilities, CommaListsParseAndJoin)
{
    using namespace ParseUtils;
    // Empty entries vanish unless the flag asks for them, and text entries keep their spaces; the
    // number and boolean lists below accept the space after a comma.
    EXPECT_THAT(GetArrayFromCommaString("a,, b"), ElementsAre("a", " b"));
    EXPECT_THAT(GetArrayFromCommaString("a,,b", true), ElementsAre("a", "", "b"));
    EXPECT_THAT(GetIntListFromCommaString("1, +2,,-3"), ElementsAre(1, 2, -3));
    EXPECT_THAT(GetBoolArrayFromCommaString("TRUE, false"), ElementsAre(true, false));
    // A single number fills an Int2 by itself, a range takes its first two numbers and ignores the
    // 9, and a leading minus is a sign and not a range.
    EXPECT_THAT(ParseBuffDurations("5,2-4-9,-3"), ElementsAre(Int2(5), Int2(2, 4), Int2(-3)));
    EXPECT_THAT([] { GetIntListFromCommaString("1,x"); }, FailsWith("Failed to parse int list, original: 1,x"));
    EXPECT_THAT([] { GetIntListFromCommaString({}); }, FailsWith("is null"));
    EXPECT_TRUE(GetIntListFromCommaString({}, true).empty());
    // The set keeps the order of first arrival, and its text ends in a comma, unlike the joined
    // array below.
    EXPECT_EQ(GetStringFromHashSet(GetHashSetFromCommaString("b,a,b")), "b,a,");
    EXPECT_EQ(GetCommaStringFromArray(GetFloatArrayFromCommaString("1.5,2e1")), "1.5,20");
}

TEST_F(Utilities, AStateMachineLeavesThenAnnouncesThenEnters)
{
    std::string journal;
    // Callbacks are told apart by identity and not by what they do, so a fresh note is never a
    // mapped state.
    const auto note = [&](std::string text) { return Callback<>(this, [&journal, text] { journal += text; }); };
    const auto a = note("+A"), b = note("+B");
    StateMachine machine;
    machine.OnStateChanged.Add(this, [&](int id) { journal += std::to_string(id); });
    // The first state mapped gets id 0 and becomes the current one without being entered, so no +A
    // opens the journal.
    machine.MapState(a);
    machine.MapState(b, {this, [&] { journal += "~"; }}, note("-B"));
    EXPECT_EQ(machine.GetCurrentState(), a);
    machine.SwitchToState(b);
    machine.Update(1);
    machine.SwitchToState(a);
    machine.Update(1);
    // Switching to b announces 1 and enters, and the update adds the tilde. Switching back leaves
    // b, announces 0 and enters a, which has no update of its own.
    EXPECT_EQ(journal, "1+B~-B0+A");
    EXPECT_THAT([&] { machine.SwitchToState(note("")); }, FailsWith("not mapped"));
    EXPECT_EQ(machine.GetStateId(b), 1);
    EXPECT_THAT([&] { machine.GetStateById(2); },
                FailsWith("[StateMachine] Error: This state is not mapped, you must map all ability states in Init(), "
                          "state id:2"));
    EXPECT_THAT([&] { machine.GetStateId(note("")); },
                FailsWith("[StateMachine] Error: This state is not mapped, you must map all ability states in Init(), "
                          "state:"));
}

TEST_F(Utilities, ADamagedDictionaryLoadsWhatItCan)
{
    const auto map =
        FromJson<SerializableDictionary<std::string, int>>(R"({"_keys":["a","b","a","c"],"_values":[1,2,3]})");
    // The second a overwrites the value 1 with 3 but keeps the key's first place, and c is dropped
    // for want of a value.
    EXPECT_EQ(ToJson(map), R"({"_keys":["a","b"],"_values":[3,2]})");
    EXPECT_TRUE((FromJson<SerializableDictionary<std::string, int>>(R"({"_keys":[],"_values":[]})").Keys().empty()));
}

TEST_F(Utilities, ATimeLosesOnlyItsFractionOfASecond)
{
    const DateTime noon(2026, 1, 5, 12, 0, 0, DateTimeKind::Local);
    // A tick is 100 nanoseconds, so 9,999,999 of them is the largest fraction that still belongs
    // to the same second.
    const DateTime late = DateTimeExtensions::TruncateToSeconds(DateTime(noon.Ticks() + 9'999'999, noon.Kind()));
    EXPECT_EQ(late.Ticks(), noon.Ticks());
    EXPECT_EQ(late.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTimeExtensions::TruncateToSeconds(noon).Ticks(), noon.Ticks());
}

TEST_F(Utilities, APoolLendsAReturnedListAgainEmptied)
{
    ListPool<int> pool;
    auto list = pool.Get();
    list->assign(100, 1);
    pool.Return(std::move(list));
    list = pool.Get();
    EXPECT_TRUE(list->empty());
    // The list comes back without its elements but with its memory, which is what saves the next
    // borrower an allocation.
    EXPECT_GE(list->capacity(), 100);
}

TEST_F(Utilities, TreeSearchesGoDepthOrBreadthFirst)
{
    using namespace SceneObjectExtensions;
    const auto root = Build(R"(
        ObjectComment: {Comment: root}
        /Off: {Active: false, ObjectComment: {Comment: off}}
        /Shelf: {/Jar: {Layer: Glass, ObjectComment: {Comment: deep}}}
        /Jar: {ObjectComment: {Comment: near}})");
    const Component& start = *root->GetComponent<ObjectComment>();
    // Depth first, the Jar on the Shelf is met before the one directly under the root, although
    // that one is nearer.
    const auto deep = FindInChildren(*root, "Jar");
    EXPECT_EQ(deep->Parent(), FindInParent(*deep, "Shelf"));
    // Breadth first, the nearer Jar wins. The inactive Off is passed over until the first flag
    // admits it, and the root's own comment is not returned in either case.
    EXPECT_EQ(GetComponentInChildrenBFS<ObjectComment>(start, false, false)->Comment, "near");
    EXPECT_EQ(GetComponentInChildrenBFS<ObjectComment>(start, true, false)->Comment, "off");
    // The search starts above the object, so its own comment is skipped, and Shelf has none.
    EXPECT_EQ(GetComponentInParentCustom<ObjectComment>(*deep)->Comment, "root");
    // Shelf is itself one of the two objects, so the answer is the parent above both.
    EXPECT_EQ(GetCommonParent(*deep, *deep->Parent()), root);

    ExtendedBehavior::SetLayer(*root, Layer::Named("Wood"), true, Layer());
    // The change reaches inactive children too, but the Jar that was given a layer of its own
    // keeps it.
    EXPECT_EQ(root->Child(0).GetLayer().Name(), "Wood");
    EXPECT_EQ(deep->GetLayer().Name(), "Glass");
}

TEST_F(Utilities, AMissingAssetWarnsOnceAndGivesTheDefault)
{
    Build("{AppController: {}, Assets: {DefaultSprite: Icons/UI/Missing}}");
    WriteAsset("Note.yaml", "ObjectComment: {Comment: hello}");
    Assets& assets = App::Assets();
    // An empty path means no asset was asked for and gives the default silently; the repeated path
    // warns the first time only.
    for (const char* path : {"", "Icons/Nothing", "Icons/Nothing"})
        EXPECT_EQ(assets.GetSpriteAsset(path), assets.DefaultSprite);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Missing asset in resources: Icons/Nothing"));
    EXPECT_NE(assets.GetSpriteAsset("Icons/UI/Close"), assets.DefaultSprite);
    EXPECT_EQ(assets.GetAsset<ObjectComment>("Note")->Comment, "hello");
    EXPECT_THAT([&] { assets.GetSpriteAsset("Note"); }, FailsWith("is no Sprite"));
}

TEST_F(Utilities, AWidgetFindsAWorldPointOnItsCanvas)
{
    const auto widget = Build(R"(
        /Eye: {Position: [0, 0, -10], Camera: {IsMain: true, Orthographic: true, OrthographicSize: 4.8}}
        /Screen: {Canvas: {}, /Tag: {RectTransform: {At: [30, 40], Size: 10}, VostrelUIBehaviour: {}}})")
                            ->GetComponentInChildren<VostrelUIBehaviour>();
    Frames();
    // The camera shows 2 x 4.8 = 9.6 world units from bottom to top, and one unit comes to 100
    // canvas units, measured from the centre.
    EXPECT_LT(glm::distance(widget->WorldPositionToCanvasAnchoredPosition({1, -2, 0}), Vec2(100, -200)), 0.01f);
    // A local point is simply added to the widget's own position: 30 + 1 and 40 + 2.
    EXPECT_LT(glm::distance(widget->LocalPositionToCanvasPosition({1, 2, 0}), Vec3(31, 42, 0)), 0.01f);
}

TEST_F(Utilities, ATypewriterNeverShowsHalfATagOrHalfALetter)
{
    const auto label = Build("Text: {}")->GetComponent<Text>();
    TextTweenExtensions::TweenText(*label, "\u00E9<b>ab</b>c", 1).WithEase(Ease::Linear);
    std::vector<std::string> shown{label->GetText()};
    // The loop has to outlast the tween of one second, and only changes of the text are recorded.
    for (int frame = 0; frame < 70; ++frame) {
        Frames();
        if (label->GetText() != shown.back())
            shown.push_back(label->GetText());
    }
    // A tag arrives together with the letter after it, so the closing tag waits for c. The
    // accented letter takes two bytes in UTF-8 and must appear whole.
    EXPECT_THAT(shown, ElementsAre("", "\u00E9", "\u00E9<b>a", "\u00E9<b>ab", "\u00E9<b>ab</b>c"));
}

} // namespace

} // namespace grellan
