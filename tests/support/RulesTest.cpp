/*
 * Builds the rules as a small scene from YAML and steps frames until the controller is
 * initialized, has failed or has used up its frames. Tables and the new player's save are asset
 * files written beforehand.
 */
#include "support/RulesTest.h"

#include "app/GameClasses.h"
#include "framework/startup/AppController.h"
#include "host/core/Clock.h"
#include "host/data/Json.h"
#include "host/data/Yaml.h"

namespace grellan {

namespace {

// About 1.7 seconds of game time at 60 frames a second.
constexpr int MostStartUpFrames = 100;

constexpr char Rules[] = R"(AppController: {}
/Assets: {Assets: {}}
/Time: {TimeManager: {}}
/Definitions: {Definitions: {}}
/Save: {VostrelGameSave: {NewPlayerSaveData: new_player}}
/Resources: {ResourcesManager: {}}
/Player: {PlayerController: {}}
/Unlocks: {PlayerUnlockBehaviour: {}}
)";

} // namespace

RulesTest::RulesTest(Tables tables)
{
    if (tables == Tables::Shipped)
        return;
    // Empties each table first, so that no shipped row mixes with the few set below.
    DefinitionsData().ForEachTable([this](std::string_view sheet, auto&) { SetTable(sheet, "[]"); });
    SetTable("Resources", R"([{Id: Coin}, {Id: Gem}, {Id: Xp},
        {Id: Milk, ResourceType: raw, Storage: true, GemCost: 2}, {Id: Jam, ResourceType: product, Storage: true}])");
    SetTable("BuildingUpgrades", "[{BuildingId: Storage, Level: 0, AttributeValue: 50}]");
    SetTable("PlayerLevel", "[{Level: 1, Xp: 100}, {Level: 2, Xp: 100}, {Level: 3, Xp: 100}]");
    SetTable("Start", "[{ResourceId1: Coin, ResourceAmount1: 10}]");
    SetNewPlayer("{}");
}

void RulesTest::SetTable(std::string_view sheet, const std::string& rows)
{
    // Rows for "Products" end up as JSON in definitions/Products.json.
    WriteAsset(fmt::format("definitions/{}.json", sheet), PrintJson(ParseYaml(rows, std::string(sheet))));
}

void RulesTest::SetNewPlayer(const std::string& save)
{
    WriteAsset("new_player.json", PrintJson(ParseYaml(save, "new_player")));
}

void RulesTest::StartRules(const std::string& more)
{
    if (const auto failure = TryStartRules(more))
        throw Error("Start-up failed: {}", *failure);
}

void RulesTest::RestartRules(double secondsLater)
{
    Restart();
    // Between the new host and the start-up, so that the rules find the time already gone by when
    // they load.
    Clock::Skip(secondsLater);
    StartRules(_more);
}

std::optional<std::string> RulesTest::TryStartRules(const std::string& more)
{
    // Kept so that RestartRules can build the same scene again.
    _more = more;
    RegisterGameClasses();
    const auto controller =
        Build(Rules + more + "\n/AllLoaded: {AllLoadedExtension: {}}")->GetComponent<AppController>();
    for (int frame = 0; frame < MostStartUpFrames; ++frame) {
        Frames();
        if (controller->IsInitialized())
            return std::nullopt;
        if (controller->Failure()) {
            // Drops what the failure logged, or the log watch would fail a test that expects it.
            TakeErrors();
            return controller->Failure();
        }
    }
    return "it stalled";
}

} // namespace grellan
