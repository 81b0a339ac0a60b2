/*
 * Plays the game against a fake server and checks what its online services send out: events, error
 * posts, advertisement rewards and notifications. A test drives the game with Play scripts or
 * calls into App, then collects what arrived since it last looked and compares names and JSON.
 * Several tests change the save directly and then restart, so that the game comes up in the state
 * they need. Objects taken from App are mostly looked up again after a restart.
 */
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"
#include "game/economy/trade/MarketManager.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"
#include "host/data/Json.h"
#include "host/platform/Device.h"
#include "services/AdsExtension.h"
#include "services/ErrorManager.h"
#include "support/OnlineTest.h"

namespace grellan {

namespace {

using namespace testing;

class OnlineServices : public OnlineTest {
protected:
    // The warehouse events since the last call, each as its name and its data.
    std::multimap<std::string, std::string> TakeEvents()
    {
        // Gives the game a moment to send what is still waiting before the requests are read.
        Play("wait 0.1");
        const auto requests = server.Requests("/vopa_");
        // The map sorts by name, so expected lists are alphabetical and not in order of sending.
        // Events of the same name keep their order.
        std::multimap<std::string, std::string> events;
        for (; _taken < requests.size(); ++_taken) {
            const Value envelope = requests[_taken].Json();
            events.emplace(envelope["event_type"].AsText(), PrintJson(envelope["event_data"]));
        }
        return events;
    }

    // The data of the one event of this name since the last call.
    std::string TakeEvent(const std::string& name)
    {
        // This takes all the waiting events, so those of other names are gone for later calls. If
        // there is not exactly one match, the text returned, such as "0 events", shows the count
        // in the failure message.
        const auto events = TakeEvents();
        return events.count(name) == 1 ? events.find(name)->second : fmt::format("{} events", events.count(name));
    }

    void Visit(std::string_view target) { Play(fmt::format("look {0}\ntap {0}\nwait 1", target)); }

    // Leaves the game at this local time, and gives the delivery time of each notification by its title.
    std::map<std::string, std::string> LeaveAt(DateTime time)
    {
        Clock::UseVirtualTime(time);
        // Pausing makes the game write its notifications. They have to be read before it resumes,
        // because the file is gone after that.
        Host::Current().SetPaused(true);
        std::map<std::string, std::string> due;
        for (const Value& entry : FromJson<std::vector<Value>>(Files::Read(DataPath("notifications.json")).value()))
            due[entry["Title"].AsText()] = entry["DeliveryTime"].AsText();
        Host::Current().SetPaused(false);
        return due;
    }

private:
    // How many requests have been handed out. The server returns its whole list at each call, so
    // this index marks where the new ones begin.
    std::size_t _taken = 0;
};

TEST_F(OnlineServices, RegisterAPlayerOnceAndReportEachLogin)
{
    const auto events = TakeEvents();
    // The pattern for the time fits Unix seconds from 08:00 UTC on 5 January 2026 to shortly
    // before noon on the next day.
    EXPECT_THAT(events, ElementsAre(Key("appsflyer_id_obtained"), Key("capabilities"),
                                    Pair("device_ad_id_obtained", EndsWith(R"("disabled":true})")), Key("login"),
                                    Pair("registration", ContainsRegex(R"("register_time":17676[0-9]{5},)"))));
    auto login = server.Requests("/vopa_prod.login").at(0);
    EXPECT_EQ(login.method, "PUT");
    EXPECT_EQ(login.headers["Authorization"], "Basic cHJvZA==");
    EXPECT_THAT(login.body, MatchesRegex(R"(\{"event_type":"login","game_session":\{"session_token":"[^"]+",)"
                                         R"("device_token":.*"event_timestamp":"2026-01-05T..:..:..\+00:00"\})"));

    driver.Options().host.editor = true;
    // Starts again on the same save, now as an editor. The player is already registered, so no
    // registration follows, and the login goes to the dev address instead of prod.
    Play("restart 0");
    EXPECT_THAT(TakeEvents(), ElementsAre(Key("appsflyer_id_obtained"), Key("device_ad_id_obtained"), Key("login")));
    EXPECT_EQ(server.Requests("/vopa_dev.login").at(0).headers["Authorization"], "Basic ZGV2");
    EXPECT_EQ(App::CurrentSaveData().Sessions, 2);
}

TEST_F(OnlineServices, ReportWhatThePlayerDoes)
{
    TakeEvents();
    const int gems = App::Resources().GetResourceAmount("Gem");
    App::Resources().RemoveResource("Gem", 2, "Field", 4, "field_speedup");
    GameEvents::StreetMilestoneClaimed("SugarLane", 3, {{"Gem", 5}});
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(Pair("district_milestone", fmt::format(R"({{"district_id":"SugarLane","milestone":3,)"
                                                           R"("rewards":[{{"id":"Gem","amount":5,"after":{}}}]}})",
                                                           gems + 3)),
                    Pair("gems", fmt::format(R"({{"action":"spend","amount":-2,"after":{},"def_id":"Field",)"
                                             R"("instance_id":4,"type":"field_speedup","level":1}})",
                                             gems - 2))));

    // The event is raised at about 0, 3.5, 7 and 10.5 seconds, but two reports are expected: a
    // repeat that follows too soon is left out, and a later one is sent again.
    for (int i = 0; i < 4; ++i) {
        GameEvents::StorageFull();
        Play("wait 3.5");
    }
    EXPECT_THAT(TakeEvents(), ElementsAre(Key("storage_full"), Key("storage_full")));
}

TEST_F(OnlineServices, ReportALevelAndWhatIsBuiltAndBought)
{
    Play(R"(tap ButtonBuildMenu
            wait 0.6
            tap ButtonBuildings
            wait 1
            drag BuildList_Factory_Lollipop Tile_29_7
            wait 0.5
            tap PlacementControls/ButtonOk
            wait 0.5
            tap SpeedupConstructionButton_Factory_Lollipop)");
    EXPECT_THAT(
        TakeEvent("speedup_building"),
        MatchesRegex(R"(\{"building_id":"Factory_Lollipop","instance_id":-?[1-9][0-9]*,"gem_cost":[1-9],"type":""\})"));

    App::Resources().AddResource("Xp", 15, true);
    Play("await screen.windows has UIWindowPlayerLevelup\nwait 1\ntap ButtonCollect");
    EXPECT_EQ(TakeEvent("level_up"), R"({"level":2})");

    // Written straight into the save, and the restart below brings the game up at this level.
    App::CurrentSaveData().PlayerSave.Level = 11;
    // A bee would get in the way of the taps.
    App::CurrentSaveData().BeesSave.LastSpawnTimeUtcTick = DateTime(9000, 1, 1).Ticks();
    for (const Price& goods : {Price{"Nail", 1}, {"Plank", 1}, {"Rope", 1}, {"Hoop", 1}, {"Coin", 1000}})
        App::Resources().PriceAdd(goods, true);
    Play("restart 0");
    Visit("Storage");
    Play("tap ButtonEnlarge\nwait 1\ntap StorageUpgrade/ButtonUpgrade");
    EXPECT_THAT(TakeEvent("upgrade_building"), AllOf(HasSubstr(R"("Storage")"), EndsWith(R"("level":1})")));

    // Each of these restarts begins with a fresh screen, so no window from the step before covers
    // the next target.
    Play("restart 0");
    Visit("Bucket_Stand");
    Play("tap BucketWindow/ButtonUpgrade\nwait 1\ntap BucketUpgrade/ButtonUpgrade");
    EXPECT_EQ(TakeEvent("upgrade_building"), R"({"building_id":"Bucket_Stand","instance_id":0,"level":3})");

    Play("restart 0");
    Visit("Landmarks/Market");
    // Slots count from 0 here and from 1 in the names on screen, so this is the offer behind
    // Slot2.
    const auto& offer = App::MarketManager().GetMarketResourceDefinitionForSlot(1);
    // Worked out before the tap, because buying changes the amount in stock.
    const int after = App::Resources().GetResourceAmount(offer.Resource) + offer.ResourceAmount;
    Play("tap Slot2/Buy");
    EXPECT_THAT(TakeEvent("shop_buy"),
                StartsWith(fmt::format(R"({{"item_id":"{}","amount":{},"after":{},"cost":[{{"id":"Coin","amount":{},)",
                                       offer.Resource, offer.ResourceAmount, after, offer.CostAmount)));

    // The factory was placed and sped up at the start of the test. It is claimed here, since a
    // candy can be made in it only after that.
    Play("restart 0\nlook Factory_Lollipop\ntap ButtonClaimConstruction_Factory_Lollipop\nwait 4");
    Visit("Factory_Lollipop");
    Play("tap ProductButtonCustomEmpty\nwait 0.5\ntap CandyCreate\nwait 0.6");
    for (const char* ingredient : {"Milk", "Sugar", "Chocolate"})
        Play(fmt::format("drag ProductButton_{} CandyPot\nwait 0.1", ingredient));
    Play("wait 2\ntap CandyShape\nwait 1\ntap CandyConfirm");
    EXPECT_THAT(TakeEvent("finish_custom_candy"),
                HasSubstr(R"("custom_candy_code":"c;Factory_Lollipop;0;Milk;Sugar;)"));
}

TEST_F(OnlineServices, ReportMilestonesAndHeartJobs)
{
    // An empty script, played so that the game is running before App is used.
    Play("");
    // A function rather than a stored pointer, because restarts come between its uses.
    const auto posy = [] { return App::CityManager()["Posy"]->CityCharacterSave; };
    posy()->JobsCompleted = 20;
    Play("restart 0");
    Visit("People/Posy");
    Play("tap ButtonCollect");
    EXPECT_THAT(TakeEvent("character_milestone"), StartsWith(R"({"character_id":"Posy","milestone":1,"rewards":[{)"));

    Play("restart 0\nlook SugarLaneSign\ntap StreetNotice\nwait 0.6\ntap ButtonClaim");
    EXPECT_THAT(TakeEvent("district_milestone"),
                StartsWith(R"({"district_id":"SugarLane","milestone":1,"rewards":[{)"));

    posy()->MilestonesCompleted = 3;
    App::Resources().AddResource("Lollipop", 1, true);
    // 11000 seconds are a little over three hours, the delay after which the knock is due in the
    // notification test below.
    Play("restart 11000\nwait 1.2\nlook People/Posy\ntap HeartJobBubble_Posy\nwait 0.6");
    // The job chooses what it asks for, so its first condition is read from the save and added to
    // the stock. The window is then closed and opened again before the goods are sent.
    App::Resources().PriceAdd(App::CurrentSaveData().CharacterInFactorySave.JobSave->Conditions[0], true);
    Play("tap ButtonLater\nwait 0.6\ntap HeartJobBubble_Posy\nwait 0.6\ntap ButtonSend\nwait 3");
    EXPECT_THAT(TakeEvent("character_hearts_complete"),
                AllOf(StartsWith(R"({"character_id":"Posy","rewards":[{)"),
                      EndsWith(R"("hearts_after":1,"hearts_change":1,"type":"completed"})")));

    // This visit ends during start-up.
    Play("away 11000\nwait 1.2\nlook People/Posy\ntap HeartJobBubble_Posy\nrestart 86401\nwait 1.2");
    // 86401 seconds are one second more than a day, so the visit has run out. It costs the heart
    // won above, from 1 back to 0, and brings no reward.
    EXPECT_EQ(TakeEvent("character_hearts_complete"),
              R"({"character_id":"Posy","rewards":[],"hearts_after":0,"hearts_change":-1,"type":"time_out"})");
}

TEST_F(OnlineServices, PostErrorsAndShowThemToTesters)
{
    Play("");
    std::vector<std::string> shown;
    GameEvents::ShowError.Add(this, [&](const std::string& text) { shown.push_back(text); });
    // Neither this warning, nor the error about changed textures, nor the one logged while errors
    // are ignored may reach the server. That leaves two posts.
    Logger::Warning("only a warning");
    Logger::Error("so Changed Textures in shader again");
    App::ErrorManager().IgnoreErrors = true;
    Logger::Error("ignored");
    App::ErrorManager().IgnoreErrors = false;
    Logger::Error("a crème~");
    // Sends the first error while the player is not yet a tester, which is why it is posted but
    // not shown.
    Play("wait 0.1");
    App::Player().SetTester(true);
    Logger::Exception(Error("seen"));
    Play("wait 0.1");

    EXPECT_THAT(shown, ElementsAre(StartsWith("seen\n")));
    const auto posts = server.Requests("/applogs/vopa/");
    ASSERT_THAT(posts, SizeIs(2));
    // The body is percent-encoded with lower-case digits: a space becomes %20, the accented letter
    // its two UTF-8 bytes, and the tilde stays as it is.
    EXPECT_THAT(posts[0].body, StartsWith("%7b%22device_id%22%3a%22" + Device::Identifier() +
                                          "%22%2c%22log_string%22%3a%22a%20cr%c3%a8me~%22"));
    EXPECT_THAT(posts[1].body, EndsWith("log_type%22%3a%22Exception%22%2c%22custom_data%22%3a%22%22%7d"));
    TakeErrors();
}

TEST_F(OnlineServices, RewardOnlyAnAdvertisementThatWasWatchedOut)
{
    TakeEvents();
    std::vector<std::string> rewards;
    const auto play = [&](const std::string& placement) {
        // The placement is captured by value, because the callback can run after this call has
        // returned.
        App::Ads().PlayRewarded(placement, {this, [&, placement] { rewards.push_back(placement); }});
    };
    play("Market");
    Play("wait 1\ntap ButtonSkipAd\nwait 6");
    EXPECT_THAT(rewards, IsEmpty());
    play("JobReset");
    Play("wait 6");
    EXPECT_THAT(rewards, ElementsAre("JobReset"));
    // Both advertisements report a start, but the one that was skipped reports no end.
    EXPECT_THAT(TakeEvents(), ElementsAre(Pair("ad_placement_end", R"({"placement":"JobReset","reason":"Completed"})"),
                                          Key("ad_placement_start"), Key("ad_placement_start")));

    driver.Options().host.editor = true;
    Play("restart 0");
    TakeEvents();
    play("SpeedUpBucket");
    // In the editor the reward comes within the call itself, with no frame played in between, and
    // no events are sent for it.
    EXPECT_THAT(rewards, ElementsAre("JobReset", "SpeedUpBucket"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(OnlineServices, ScheduleWhatAppliesWhenThePlayerLeaves)
{
    Play("");
    const DateTime morning(2026, 1, 6, 9, 30);
    CharacterInFactorySave& visit = App::CurrentSaveData().CharacterInFactorySave;
    // The save keeps UTC ticks, while LeaveAt takes local time.
    visit = {.TriggerTimeStartUtcTick = morning.ToUniversalTime().Ticks()};
    auto due = LeaveAt(morning);
    // Leaving at 09:30 gives three days for this one, six hours for the next and three hours for
    // the knock.
    EXPECT_EQ(due["The town misses you"], "2026-01-09T09:30:00");
    EXPECT_EQ(due["Something smells sweet"], "2026-01-06T15:30:00");
    EXPECT_EQ(due["Knock, knock"], "2026-01-06T12:30:00");
    EXPECT_THAT(due, Not(Contains(Key(AnyOf("Good morning!", "The vendor is in town", "Fresh from the kettle")))));
    EXPECT_FALSE(Files::Exists(DataPath("notifications.json")));

    App::CurrentSaveData().PlayerSave.Level = App::PlayerUnlockBehaviour().GetFeatureUnlockLevel("Vendor");
    App::PlayerUnlockBehaviour().Refresh();
    // With a visitor already in the factory there is nobody left to announce, so the knock drops
    // out.
    visit.CharacterId = "Posy";
    due = LeaveAt(morning);
    EXPECT_EQ(due["Good morning!"], "2026-01-06T09:45:00");
    EXPECT_FALSE(due.contains("Knock, knock"));
    // Leaving at 09:30 put this at 09:45 on the same day. At 10:00 it is too late for that, and it
    // moves to 09:00 on the next.
    EXPECT_EQ(LeaveAt(DateTime(2026, 1, 6, 10))["Good morning!"], "2026-01-07T09:00:00");
}

TEST_F(OnlineServices, CallThePlayerBackWhenTheLastFactoryIsDone)
{
    Play("");
    App::CurrentSaveData().Buildings.at(0)->BuildingSave.DefId = "Factory_Lollipop";
    // The restart turns the first building into a factory. The production is added afterwards, to
    // the save as it is then.
    Play("restart 0");
    const DateTime now(2026, 1, 6, 9);
    const auto slot = std::make_shared<Production>();
    slot->Empty = false;
    slot->Task = std::make_shared<TimeTask>();
    slot->Task->Start = now.ToOleDate();
    // One hour after the start, in the same OLE date form, so the call is due at 10:00.
    slot->Task->End = now.AddSeconds(3600).ToOleDate();
    App::CurrentSaveData().Buildings.at(0)->BuildingSave.Production = {slot};
    EXPECT_EQ(LeaveAt(now)["Fresh from the kettle"], "2026-01-06T10:00:00");
}

} // namespace

} // namespace grellan
