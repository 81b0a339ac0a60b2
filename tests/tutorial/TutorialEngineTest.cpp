/*
 * Checks the rules of the tutorial table: which trigger fires which row, how often, after what
 * delay, and how groups switch rows on and off. Start loads a table, starts the rules with a
 * TutorialManager and listens for PlayMusic. Rows under test play a named track, so the list from
 * Played tells which of them ran and in what order. The enabled groups live in the save, which the
 * tests read and edit directly. The parameterized test at the end adds one faulty row at a time
 * and expects start up to stop with a fitting message.
 */
#include "framework/TutorialEvents.h"
#include "support/RulesTest.h"
#include "tutorial/TutorialManager.h"

namespace grellan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char Manager[] = "/Tutorial: {TutorialManager: {}}";

class TutorialEngineTest : public RulesTest {
protected:
    TutorialEngineTest() { SetNewPlayer("{PlayerSave: {Level: 1}, TutorialSave: {EnabledGroups: [A]}}"); }

    void Start(const std::string& rows)
    {
        // The order is fixed: the table must be set before the rules start, and the manager that
        // owns the listener can be found only afterwards. Music requested during start up is
        // therefore not recorded.
        SetTable("Tutorials", rows);
        StartRules(Manager);
        TutorialEvents::PlayMusic.Add(App::Find<TutorialManager>(),
                                      [this](const auto& track) { _played.push_back(track); });
    }
    // The rows under test report by asking for music.
    std::vector<std::string> Played() { return std::exchange(_played, {}); }
    static void Raise(const std::string& name) { TutorialEvents::TutorialCustomTriggerEvent(name); }
    // This is a reference into the save itself, so a test can change the groups before a restart.
    static std::vector<std::string>& Groups() { return Saved().TutorialSave.EnabledGroups; }

private:
    std::vector<std::string> _played;
};

TEST_F(TutorialEngineTest, TheFirstRowsGroupTellsANewGameFromAContinuedOne)
{
    // The save holds A, the group of the first row, so this counts as a new game. Row a enables B
    // and raises go, on which row b disables A. Row c waits for GameStart, which does not come in
    // a new game, so B remains.
    Start(R"([{Group: A},
              {Id: a, Group: A, Trigger: NewGameStart, TriggerCount: 1, Action: EnableGroup, p1: B, p2: go},
              {Id: b, Group: B, Trigger: CustomTrigger, t1: go, TriggerCount: 1, Action: DisableGroup, p1: A},
              {Id: c, Group: B, Trigger: GameStart, TriggerCount: 1, Action: DisableGroup, p1: B}])");
    EXPECT_THAT(Groups(), ElementsAre("B"));

    // The save now holds B and Old but not A, so the restart is a continued game: GameStart fires
    // and row c disables B. Old has no rows, which is reported as an error, yet it stays in the
    // save.
    Groups().push_back("Old");
    RestartRules();
    EXPECT_THAT(Groups(), ElementsAre("Old"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not in definitions: Old")));
}

TEST_F(TutorialEngineTest, CountsRunOutAndAreRefilled)
{
    Start(R"([{Id: once, Group: A, Trigger: CustomTrigger, t1: go, TriggerCount: 1, Action: PlayMusic, p2: once},
              {Id: never, Group: A, Trigger: CustomTrigger, t1: go, Action: PlayMusic, p1: never},
              {Id: add, Group: A, Trigger: CustomTrigger, t1: add, TriggerCount: -1, Action: AddTriggerCount, p1: never, p2: "2"},
              {Id: set, Group: A, Trigger: CustomTrigger, t1: set, TriggerCount: -1, Action: SetTriggerCount, p1: once, p2: " "},
              {Id: lost, Group: A, Trigger: CustomTrigger, t1: lost, TriggerCount: -1, Action: SetTriggerCount, p1: x, p2: "1"},
              {Id: again, Group: A, Trigger: CustomTrigger, t1: again, TriggerCount: -1, Action: EnableGroup, p1: A, p2: "-"}])");
    // The first go uses up the single count of once, and the second finds nothing to fire, as
    // never has no count to begin with. After add gives it 2, the next two go signals play never
    // and the last one plays nothing.
    for (const char* name : {"go", "go", "add", "go", "go", "go"})
        Raise(name);
    EXPECT_THAT(Played(), ElementsAre("once", "never", "never"));

    // Two go signals play once a single time here. The lost row names an Id that is not in the
    // table, which is logged as an error and does not throw.
    for (const char* name : {"again", "go", "again", "set", "go", "lost"})
        Raise(name);
    EXPECT_THAT(Played(), ElementsAre("once"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Missing tutorial action with id: x"));
}

TEST_F(TutorialEngineTest, ADelayedRowDropsFurtherFiringsAndOutlastsItsGroup)
{
    Start("[{Id: a, Group: A, Trigger: CustomTrigger, t1: go, TriggerCount: 2, ActionDelay: 2, Action: PlayMusic, p1: "
          "late}]");
    Raise("go");
    Run(1.5f);
    // The first firing is due at 2 seconds and still pending at 1.5, so this one is dropped. Had
    // it been queued, it would play at 3.5, within the 4.5 seconds run by the next check.
    Raise("go");
    EXPECT_THAT(Played(), IsEmpty());
    Run(3);
    EXPECT_THAT(Played(), ElementsAre("late"));

    // This firing still plays, so the dropped one took nothing from the count of 2.
    Raise("go");
    App::Find<TutorialManager>()->DisableGroup("A");
    Run(3);
    EXPECT_THAT(Played(), ElementsAre("late"));
    EXPECT_THROW(App::Find<TutorialManager>()->EnableGroup("Nowhere"), Error);
    // A was disabled above, and the failed call must not have added Nowhere.
    EXPECT_THAT(Groups(), IsEmpty());
}

TEST_F(TutorialEngineTest, TriggersMatchTheirParameters)
{
    Start(
        R"([{Id: a, Group: A, Trigger: ProductionStarted, t1: Jam, t2: "2", TriggerCount: -1, Action: PlayMusic, p1: started},
              {Id: b, Group: A, Trigger: JobCompleted, t1: Posy, t2: "2", TriggerCount: -1, Action: PlayMusic, p1: job},
              {Id: c, Group: A, Trigger: ResourceChanged, t1: Milk, t2: "3", TriggerCount: -1, Action: PlayMusic, p1: milk},
              {Id: d, Group: A, Trigger: ButtonClicked, t1: Ok, TriggerCount: -1, Action: PlayMusic, p1: button},
              {Id: e, Group: A, Trigger: ButtonClicked, t1: If, TriggerCount: -1, Condition: "Stage<=3", Action: StopMusic}])");
    // Here t2 is a minimum: the second and third Jam both fire the row, and Milk does not count
    // towards it.
    for (const char* product : {"Jam", "Milk", "Jam", "Jam"})
        GameEvents::ProductionStarted(product);
    // For jobs t2 must match exactly, so Posy fires at 2 but not at 3, and Bram not at all. Milk
    // reaches its 3 in the last round, which puts milk after job.
    for (int jobs = 1; jobs <= 3; ++jobs) {
        TutorialEvents::JobCompleted("Posy", jobs);
        TutorialEvents::JobCompleted("Bram", jobs);
        Give("Milk", 1);
    }
    Give("Jam", 5);
    TutorialEvents::ButtonClicked("Ok");
    // The condition is well formed, so the table loads; its unsupported variable ends up as a
    // logged error.
    TutorialEvents::ButtonClicked("If");
    EXPECT_THAT(Played(), ElementsAre("started", "started", "job", "milk", "button"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unsupported variable chosen: Stage")));
}

TEST_F(TutorialEngineTest, WindowsLevelsAndNamesFireTheirOwnRowsOnly)
{
    Start(R"([{Id: a, Group: A, Trigger: PopupOpen, t1: Shop, TriggerCount: -1, Action: PlayMusic, p1: opening},
              {Id: b, Group: A, Trigger: PopupOpened, t1: Shop, TriggerCount: -1, Action: PlayMusic, p1: opened},
              {Id: c, Group: A, Trigger: PopupClose, t1: Shop, TriggerCount: -1, Action: PlayMusic, p1: closing},
              {Id: d, Group: A, Trigger: PopupClosed, t1: Shop, TriggerCount: -1, Action: PlayMusic, p1: closed},
              {Id: e, Group: A, Trigger: PlayerLevelUp, t1: "3", TriggerCount: -1, Action: PlayMusic, p1: level},
              {Id: f, Group: A, Trigger: VisualElementRenamed, t1: Slot_Jam, TriggerCount: -1, Action: PlayMusic, p1: named}])");
    // Names are case sensitive, so shop fires nothing, just like Field.
    for (const char* window : {"Shop", "shop", "Field"}) {
        TutorialEvents::PopupOpenStart(window);
        TutorialEvents::PopupOpenComplete(window);
        TutorialEvents::PopupCloseStart(window);
        TutorialEvents::PopupCloseComplete(window);
    }
    for (int level : {2, 3, 4})
        TutorialEvents::PlayerLevelUp(level);
    // Only the new name is compared: this rename away from Slot_Jam stays silent, and the next
    // one, to it, fires.
    TutorialEvents::VisualElementRenamedEvent({.OldName = "Slot_Jam", .NewName = "Slot_Milk"});
    TutorialEvents::VisualElementRenamedEvent({.OldName = "Slot", .NewName = "Slot_Jam"});
    EXPECT_THAT(Played(), ElementsAre("opening", "opened", "closing", "closed", "level", "named"));
}

TEST_F(TutorialEngineTest, AnEmptyTableMeansNoTutorial)
{
    Start("[]");
    // The save still lists A, but without rows the group does not count as enabled.
    EXPECT_FALSE(App::Find<TutorialManager>()->IsGroupEnabled("A"));
}

struct WrongRow {
    const char* fields;
    const char* message;
};

class WrongTutorialRowTest : public TutorialEngineTest, public testing::WithParamInterface<WrongRow> {};

TEST_P(WrongTutorialRowTest, StopsStartUp)
{
    // The first row is valid, so the failure comes from the second. Its Id a is also what the
    // duplicate key case collides with.
    SetTable("Tutorials",
             fmt::format("[{{Id: a, Group: A, Trigger: GameStart, Action: StopMusic}}, {{{}}}]", GetParam().fields));
    EXPECT_THAT(TryStartRules(Manager).value_or(""), HasSubstr(GetParam().message));
    TakeErrors();
}

// Parameters and conditions are checked while the table loads, so these rows fail without having
// fired. Trigger names are case sensitive, and JobCompleted cannot do without its t2.
const WrongRow WrongRows[] = {
    {"Id: b, Trigger: GameStart, Action: Dance", "failed to create TutorialAction with name: Dance, id: b"},
    {"Id: b, Trigger: gamestart, Action: StopMusic", "[gamestart] is unknown trigger"},
    {"Id: b, Trigger: GameStart, Action: LockCamera, p1: maybe", "TutorialAction: b action: LockCamera, error: "},
    {"Id: b, Trigger: JobCompleted, t1: Posy, Action: StopMusic", "out of range"},
    {"Id: b, Trigger: GameStart, Condition: Stage == 3, Action: StopMusic", "invalid condition: Stage == 3, fix"},
    {"Id: b, Trigger: GameStart, Condition: Stage=3, Action: StopMusic", "invalid operator: Stage=3, fix"},
    {"Id: a, Trigger: GameStart, Action: StopMusic", "same key: a"},
};
// Tests are named by position, from 0, so a row inserted in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Tutorial, WrongTutorialRowTest, testing::ValuesIn(WrongRows),
                         [](const auto& row) { return std::to_string(row.index); });

} // namespace
} // namespace grellan
