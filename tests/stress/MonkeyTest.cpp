#include "drive/Monkey.h"
#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "host/data/Json.h"
#include "host/scene/Scene.h"
#include "stress/StressTest.h"

namespace grellan {

using namespace testing;

namespace {

constexpr int GesturesBetweenChecks = 250;

int Holders(const Life& life) { return life.IsAlive() ? **reinterpret_cast<const int* const*>(&life) : 0; } // TEMP

// What could pile up, by kind: the children of an object, and the handlers, tweens and references on a component.
std::map<std::string, int> Census()
{
    std::map<std::string, int> largest;
    const auto note = [&](const std::string& kind, int count) { largest[kind] = std::max(largest[kind], count); };
    Scene::Root().Visit(Include::Inactive, [&](SceneObject& object) {
        note("children of " + object.Name(), object.ChildCount());
        for (const auto& component : object.Components())
            note(fmt::format("holders of {}", component->GetClass().name), Holders(component->Lifetime()));
    });
    return largest;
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

    Monkey monkey(driver);
    Value report;
    std::map<std::string, std::vector<int>> history;
    for (int check = 0; check < Length(1, 10); ++check) {
        if (Round() % 3 != 0)
            Sponsor();
        report = monkey.Play(GesturesBetweenChecks);
        Play("backout");
        ASSERT_THAT(TakeErrors(), IsEmpty());
        for (const auto& [kind, count] : Census())
            history[kind].push_back(count);
    }
    fmt::print(stderr, "{}\n", PrintJson(report));
    for (const auto& [kind, counts] : history) {
        if (counts.back() > counts[counts.size() / 3] + 3)
            fmt::print(stderr, "grew {} {}\n", kind, PrintToString(counts));
    }

    // What it leaves behind must load.
    Play("restart 1 \n backout");
}

INSTANTIATE_TEST_SUITE_P(Stress, Monkeys, ValuesIn(StressTest::Rounds(4)));

} // namespace grellan
