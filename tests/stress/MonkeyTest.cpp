#include "drive/Monkey.h"
#include "framework/App.h"
#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "host/core/Lists.h"
#include "host/data/Json.h"
#include "host/scene/Scene.h"
#include "host/widgets/Button.h"
#include "stress/StressTest.h"

namespace grellan {

using namespace testing;

namespace {

constexpr int GesturesBetweenChecks = 250;

// A town that is played for long gains buildings and minions, and each of them listens; but not this many.
constexpr int GrowthAllowed = 40;

using Census = std::map<std::string, int>;

// Whatever could pile up: the children of an object, and the handlers of a button or of one of the busiest events.
Census TakeCensus()
{
    Census largest;
    const auto note = [&](const std::string& kind, int count) { largest[kind] = std::max(largest[kind], count); };
    Scene::Root().Visit(Include::Inactive, [&](SceneObject& object) {
        note("children of " + object.Name(), object.ChildCount());
        if (const auto button = object.GetComponent<Button>())
            note("handlers of " + object.Name(), button->OnClick.HandlerCount());
    });
    note("handlers of OneSecondTick", Events::OneSecondTick.HandlerCount());
    note("handlers of ResourceChanged", GameEvents::ResourceChanged.HandlerCount());
    note("handlers of PlayerLevelUp", GameEvents::PlayerLevelUp.HandlerCount());
    note("handlers of BuildingSelected", GameEvents::BuildingSelected.HandlerCount());
    note("handlers of ProductDropped", GameEvents::ProductDropped.HandlerCount());
    note("handlers of CameraMoved", GameEvents::CameraMoved.HandlerCount());
    note("handlers of CameraDragStarted", GameEvents::CameraDragStarted.HandlerCount());
    return largest;
}

// A window fills itself once, at its first opening. What leaks goes on rising from check to check.
bool KeepsGrowing(const std::vector<int>& counts)
{
    int rises = 0;
    for (int i = 1; i < Count(counts); ++i)
        rises += counts[i] > *std::max_element(counts.begin(), counts.begin() + i);
    return rises > Count(counts) / 2 && counts.back() > counts.front() + GrowthAllowed;
}

} // namespace

class Monkeys : public StressTest {
protected:
    // Without this it would soon be refused nearly everything.
    static void Sponsor()
    {
        for (const ResourceDefinition& resource : App::Definitions().GetDefinitions().Resources) {
            const int wanted = resource.Id == "Coin" ? 50'000 : resource.Id == "Gem" ? 500 : 4;
            const int lacking = wanted - App::Resources().GetResourceAmount(resource.Id);
            if (lacking > 0 && resource.Id != "Xp" && resource.ResourceType != "system")
                App::Resources().AddResource(resource.Id, lacking, true);
        }
    }
};

TEST_P(Monkeys, BreakNothingAndAreNeverStuck)
{
    Logger::SetEchoLevel(LogLevel::Warning);
    if (const std::size_t stage = Round() % 4; stage < Stages.size())
        Arrange(SaveOf(Stages[stage]));
    GameOptions& options = driver.Options();
    options.host.seed = Round();
    options.tutorial = Round() / 4 % 2 == 0;
    if (Round() % 5 == 4)
        options.host.screenSize = {1280, 720};
    driver.Start();
    driver.SetSecondsPerFrame(0.1f);

    Monkey monkey(driver);
    Value report;
    std::map<std::string, std::vector<int>> history;
    for (int check = 0; check < Length(1, 10); ++check) {
        if (Round() % 3 != 0)
            Sponsor();
        report = monkey.Play(GesturesBetweenChecks);
        Play("backout");
        ASSERT_THAT(TakeErrors(), IsEmpty());
        for (const auto& [kind, count] : TakeCensus())
            history[kind].push_back(count);
    }
    fmt::print(stderr, "{}\n", PrintJson(report));
    for (const auto& [kind, counts] : history) {
        EXPECT_FALSE(KeepsGrowing(counts)) << kind << ": " << PrintToString(counts);
    }

    // What it leaves behind must load.
    Play("restart 1 \n backout");
}

INSTANTIATE_TEST_SUITE_P(Stress, Monkeys, ValuesIn(StressTest::Rounds(4)));

} // namespace grellan
