/*
 * Tests the event aggregator by itself and then inside an application built from module contexts.
 * Handlers append a letter when they run, so one string shows who heard an event and in which
 * order. The last test follows a queued event from a scene behavior through its context, and shows
 * when contexts tick and are disposed.
 */
#include "framework/kit/application/ApplicationComponent.h"
#include "framework/kit/application/TamberSceneBehavior.h"
#include "support/HostTest.h"

namespace grellan {

namespace {

using testing::ElementsAre;

struct IKitchenEvent : virtual IEvent {};

struct Baked : IKitchenEvent {
    IMPLEMENTS(IKitchenEvent);
};

// Inherits the interfaces of Baked but is a class of its own to the aggregator, so handlers
// registered for Baked do not hear it.
struct Burnt : Baked {};

class Aggregator : public HostTest {
protected:
    template <class T = Baked>
    EventHandler<T> Note(
        char letter, std::function<void()> then = [] {})
    {
        return {this, [this, letter, then] {
                    heard += letter;
                    then();
                }};
    }

    // Empties the record as it returns it, so each delivery is judged alone.
    std::string Hear(const IEvent& event)
    {
        events.Trigger(event);
        return std::exchange(heard, {});
    }

    EventAggregator events;
    std::string heard;
};

TEST_F(Aggregator, DeliversByClassThenInterfaceAndInOrder)
{
    const auto twice = Note('t');
    events.Register(Note<IEvent>('e'), -9);
    events.Register(Note<IKitchenEvent>('k'));
    events.Register(twice, 5);
    events.Register(twice, 5);
    events.Register(twice, -1);
    events.Register(Note('o'), 0, /*triggerOnce*/ true);
    // Lower numbers go first, and the repeat with the same handler and number is ignored: t at -1,
    // o at 0, t at 5. The number ranks handlers of one event type only, so the -9 does not lift
    // the IEvent handler above the class and the nearer interface.
    EXPECT_EQ(Hear(Baked()), "totke");
    EXPECT_EQ(Hear(Baked()), "ttke");
    EXPECT_EQ(Hear(Burnt()), "ke");
    // One call removes the handler under both of its numbers.
    events.Unregister(twice);
    EXPECT_EQ(Hear(Baked()), "ke");
}

TEST_F(Aggregator, ChangesAndFailuresDuringADeliveryLeaveItWhole)
{
    const auto leaving = Note('l'), joining = Note('j');
    events.Register(Note('a',
                         [&] {
                             events.Unregister(leaving);
                             events.Register(joining);
                             throw Error("too hot");
                         }),
                    0, /*triggerOnce*/ true);
    events.Register(leaving);
    // A delivery works from the handlers it began with: the one just removed is still called and
    // the one just added waits. The first handler is used up even though it threw.
    EXPECT_EQ(Hear(Baked()), "al");
    EXPECT_EQ(Hear(Baked()), "j");
    // The log writes the line break escaped, as it does every control character, so that one entry is one line.
    EXPECT_THAT(TakeErrors(), ElementsAre("<b>Exception occurred while aggregating Baked event:</b>\\ntoo hot"));
}

TEST_F(Aggregator, AHandlerCanCutOneDeliveryShort)
{
    EventPropagation stop;
    events.Register(Note('a', [&] { events.Propagation(typeid(Baked)) = stop; }));
    events.Register(Note('b'));
    events.Register(Note('c'), 1);
    stop = {.Stopped = true};
    // A plain stop lets handlers with the same number finish, so b runs and c at 1 does not; the
    // immediate stop cuts off b as well.
    EXPECT_EQ(Hear(Baked()), "ab");
    stop = {.Stopped = true, .StoppedImmediately = true};
    EXPECT_EQ(Hear(Baked()), "a");
    stop = {};
    EXPECT_EQ(Hear(Baked()), "abc");
}

using Journal = std::vector<std::string>;

template <int Number>
struct Room : ModuleContext, IFrameUpdateContext {
    // Makes this context the one that behaviors typed on the same Room use for their events.
    void Init() override { TamberSceneBehavior<Room>::Inject(*this); }
    void TickUpdate() override { PerRun<Journal>().push_back(fmt::format("tick {}", Number)); }
    void Dispose() override { PerRun<Journal>().push_back(fmt::format("dispose {}", Number)); }
};

struct Bakery : CommonApplication {
    Bakery()
    {
        // The order of these two lines is the order of ticking and disposal; the numbers are
        // reversed to show that they do not decide it.
        AddContext<Room<2>>();
        AddContext<Room<1>>();
    }
};

class BakeryComponent : public ApplicationComponent<Bakery> {
    CLASS(BakeryComponent, ApplicationComponent<Bakery>);
};

class OvenBell : public TamberSceneBehavior<Room<1>> {
    CLASS(OvenBell, TamberSceneBehavior<Room<1>>);

    void OnCreated() override
    {
        RegisterEvent<Baked>({this, [] { PerRun<Journal>().push_back("ring"); }});
        // The event is queued and not delivered here, so the ring is recorded only when the
        // application next runs, before its first tick.
        TriggerEventAsync(Baked());
    }
};

TEST_F(Aggregator, AnApplicationTicksItsContextsInOrderAfterTheirQueuedEvents)
{
    const auto scene = SceneObject::Create("Scene");
    const auto bakery = SceneObject::Create("Bakery", scene)->AddComponent<BakeryComponent>();
    bakery->Object().AddComponent<OvenBell>();
    // The application's object outlives the scene it was created in, so it must be destroyed by
    // its own call below. That call takes effect later, which leaves time for one tick of each
    // context.
    scene->DestroyNow();
    EXPECT_TRUE(PerRun<Journal>().empty());
    bakery->Object().Destroy();
    Frames(2);
    EXPECT_THAT(PerRun<Journal>(), ElementsAre("ring", "tick 2", "tick 1", "dispose 2", "dispose 1"));
}

} // namespace

} // namespace grellan
