#include "support/HostTest.h"

namespace grellan {
namespace {

using testing::ElementsAre;

struct Listener : Tracked {
    std::vector<int> heard;
    void Hear(int number) { heard.push_back(number); }
    void Wake() { heard.push_back(0); }
};

using EventTest = HostTest;

TEST_F(EventTest, HandlersAreNamedByObjectAndMember)
{
    Event<int> event;
    Listener a, b;
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::Wake);
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event(1);
    event.Remove(&a, &Listener::Hear);
    event.Remove(&b, &Listener::Wake);
    event(2);
    EXPECT_THAT(a.heard, ElementsAre(1, 0, 1, 2, 0));
    EXPECT_THAT(b.heard, ElementsAre(1, 2));
}

TEST_F(EventTest, ARaiseKeepsItsListButSkipsTheDead)
{
    Event<int> event;
    Listener removed, added;
    auto doomed = std::make_unique<Listener>();
    event.Add(this, [&] {
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        doomed.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(doomed.get(), [] { FAIL() << "Its owner is gone"; });
    event(1);
    event(2);
    EXPECT_THAT(removed.heard, ElementsAre(1));
    EXPECT_THAT(added.heard, ElementsAre(2));
}

TEST_F(EventTest, AHookAnswersOnlyWhileItsProviderLives)
{
    Hook<int(int)> hook("Double");
    {
        Tracked provider;
        hook.Provide(&provider, [](int number) { return 2 * number; });
        EXPECT_EQ(hook(4), 8);
    }
    EXPECT_THAT([&] { hook(4); }, FailsWith("Double"));
}

TEST_F(EventTest, AHubForgetsItsHandlersWhenTheRunEnds)
{
    static HubEvent<> hub;
    for (int run = 0; run < 2; ++run) {
        hub.Add(this, [] {});
        EXPECT_EQ(hub.HandlerCount(), 1);
        Restart();
    }
    EXPECT_FALSE(hub);
}

} // namespace
} // namespace grellan
