/*
 * Builds small applications from the kit and checks remote configuration, saved data,
 * notifications, the loading screen and sounds. A sheet test starts a loopback server, launches a
 * scene whose configuration fetches from it, and reads the typed data that was bound. Persistence
 * tests relaunch and load again, so what they read has been through the store. Test doubles stand
 * in for the notification service and the loading screen and record what they are asked to do.
 */
#include "app/GameClasses.h"
#include "framework/App.h"
#include "framework/FrameworkClasses.h"
#include "framework/kit/KitClasses.h"
#include "framework/kit/config/GoogleSheetRemoteConfig.h"
#include "framework/kit/data/AbstractRemoteData.h"
#include "framework/kit/services/LocalNotificationsManager.h"
#include "framework/kit/services/SoundsManager.h"
#include "framework/kit/services/UIManager.h"
#include "framework/prices/Price.h"
#include "host/core/Clock.h"
#include "host/core/Files.h"
#include "host/data/ClassRegistry.h"
#include "host/data/Json.h"
#include "host/platform/Configuration.h"
#include "host/platform/Device.h"
#include "support/HostTest.h"

#include <httplib.h>
#include <thread>

namespace grellan {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Tuning : public AbstractRemoteData {
    CLASS(Tuning, AbstractRemoteData);

public:
    int speed = 1;
    bool sticky = false;
    std::string motto;
    std::vector<float> sizes;
    std::vector<Price> prices;
    std::map<std::string, int> stock;
    FIELDS(speed, sticky, motto, sizes, prices, stock);

    // The path under which this data lies in the store; the damaged store file further down uses
    // the same key.
    ReferencePath Declaration() const override { return {"tuning"}; }
};

class RecordedNotifications : public NotificationService {
    CLASS(RecordedNotifications, NotificationService);

public:
    std::vector<std::string> journal;

    // Reads the first channel without a check, so the manager must supply at least one.
    void Initialize(const std::vector<NotificationChannel>& channels) override { journal.push_back(channels[0].Name); }
    void ScheduleNotification(const LocalNotification& sent) override
    {
        // The delivery time must be set, while a missing repeat interval is written as 0.
        journal.push_back(fmt::format("{} in {:.0f} every {:.0f} on {}", sent.Title,
                                      (*sent.DeliveryTime - Clock::Now()).TotalSeconds(),
                                      sent.RepeatInterval.value_or(TimeSpan()).TotalSeconds(), sent.Group));
    }
};

class Curtain : public AbstractLoadingScreen {
    CLASS(Curtain, AbstractLoadingScreen);

public:
    bool started = false;

    void SetLoadingLabel(const std::string&) override {}
    void StartLoading() override { started = true; }
    void UpdateLoading(float) override {}
};

// Serves one sheet on loopback.
class SheetServer {
public:
    explicit SheetServer(std::string csv)
    {
        // The pattern is a regular expression, hence the escaped question mark. The document id
        // holds a space and a question mark and the sheet id an ampersand, so the right sheet is
        // served only if the client encodes both; a wrong query gets an empty body.
        _server.Get("/spreadsheets/d/my doc\\?/export", [csv](const httplib::Request& request,
                                                              httplib::Response& response) {
            const bool isRight = request.get_param_value("format") == "csv" && request.get_param_value("gid") == "1&2";
            response.set_content(isRight ? csv : "", "text/csv");
        });
        // Binding before the thread starts makes the port known here, and the loop below waits
        // until the server accepts requests, since the test may launch at once.
        const int port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
        Configuration::Set("SpreadsheetHost", fmt::format("http://127.0.0.1:{}", port));
    }
    // Stopping ends the listening call. The thread, declared after the server, is then destroyed
    // first and joins while the server still exists.
    ~SheetServer() { _server.stop(); }

private:
    httplib::Server _server;
    std::jthread _thread;
};

// A small application built from the kit.
class Prototype : public HostTest {
protected:
    static constexpr auto SheetConfig =
        "GoogleSheetRemoteConfig: {DataType: Game.Tuning, documentId: 'my doc?', sheetId: 1&2}";

    Prototype() { Register(); }

    static void Register()
    {
        RegisterFrameworkClasses();
        RegisterKitClasses();
        ClassRegistry::Add<Tuning, RecordedNotifications, Curtain>();
    }

    // Returns after either success or failure, so a test that expects success has to look at
    // Failure itself.
    AppController& Launch(const std::string& extensions)
    {
        AppController& app = *Build("{AppController: {}, " + extensions + "}")->GetComponent<AppController>();
        while (!app.IsInitialized() && !app.Failure())
            Frames();
        return app;
    }

    // Classes are registered anew because the restart begins a fresh run; files written earlier
    // remain, which is what the persistence tests rely on.
    void Relaunch(const std::string& extensions)
    {
        Restart();
        Register();
        Launch(extensions);
    }
};

TEST_F(Prototype, DataFromASheetIsSavedAndComesBackInANewRun)
{
    const SheetServer server(
        "speed,5,,\r\nsticky,TRUE\r\nmotto,\"Sweet,\n\"\"very\"\" sw\\eet\"\r\n\r\nsizes,1.5,2\r\nother,1");
    ASSERT_EQ(Launch(std::string(SheetConfig) + ", LocalBackendManager: {}").Failure(), std::nullopt);
    // The warning comes from the blank line between motto and sizes.
    EXPECT_THAT(TakeWarnings(), ElementsAre("Invalid GoogleSheet data no values."));
    {
        // The inner scope ends the life of this reference before the relaunch takes away the
        // object behind it.
        auto& fetched = dynamic_cast<Tuning&>(*App::Get<AbstractRemoteConfig>().data());
        fetched.prices = {{"Coin", 3}};
        fetched.Save();
    }

    Relaunch("LocalBackendManager: {}");
    Tuning loaded;
    loaded.Load();
    // Trailing empty cells after 5 are ignored, and so is the row named other, which matches no
    // field. In the quoted cell the comma and line break survive, a doubled quote becomes an
    // apostrophe and the backslash is dropped. The price was added in code, so its return shows
    // that the values came from the store and not the sheet.
    EXPECT_EQ(PrintJson(loaded.GetSnapshot()),
              R"({"speed":5,"sticky":true,"motto":"Sweet,\n'very' sweet",)"
              R"("sizes":[1.5,2.0],"prices":[{"Resource":"Coin","Amount":3}],"stock":{}})");
}

// The game's own classes are enough for a scene that configures itself from a sheet.
TEST_F(Prototype, TheGamesScenesMayHoldASheetConfiguration)
{
    // Starts over without the kit classes that the fixture registered, so that the game's own
    // registration has to suffice.
    Restart();
    RegisterGameClasses();
    ClassRegistry::Add<Tuning>();
    const SheetServer server("speed,7");
    ASSERT_EQ(Launch(SheetConfig).Failure(), std::nullopt);
    EXPECT_EQ(dynamic_cast<Tuning&>(*App::Get<AbstractRemoteConfig>().data()).speed, 7);
}

TEST_F(Prototype, ASheetThatRepeatsAKeyFailsTheStartUp)
{
    // The million commas sit inside quotes and form one value, so the long cell must be read
    // through before the repeated key is reached.
    const SheetServer server("motto,\"" + std::string(1'000'000, ',') + "\"\nspeed,1\nspeed,2");
    EXPECT_EQ(Launch(SheetConfig).Failure(), "The sheet repeats the key \"speed\"");
}

TEST_F(Prototype, ASheetLineEndsAtEitherReturnOrAPairOfThem)
{
    const auto& sheet = *Build("GoogleSheetRemoteConfig: {forceLists: true}")->GetComponent<GoogleSheetRemoteConfig>();
    // Both two-character pairs count as one line end, as does either character alone. After 5
    // comes a pair and then a lone return, which makes one empty line and therefore one warning.
    // With forceLists even a single value is wrapped in a list.
    EXPECT_EQ(PrintJson(sheet.ParseCSV("a,1\r\nb,2\n\rc,3\nd,4\re,5\r\n\rf,6,7")),
              R"({"a":["1"],"b":["2"],"c":["3"],"d":["4"],"e":["5"],"f":["6","7"]})");
    EXPECT_THAT(TakeWarnings(), ElementsAre("Invalid GoogleSheet data no values."));
}

TEST_F(Prototype, AFieldThatCannotTakeItsValueKeepsItsOwn)
{
    Tuning tuning;
    tuning.prices = {{"Gem", 1}};
    tuning.BindFromSnapshot(ParseJson(R"({"speed": "2.5", "sticky": [true], "motto": 7, "sizes": "3",
                                          "prices": [{"Amount": 2}], "stock": {"jam": "", "pie": "4"}})"));
    // Speed cannot take 2.5 as an integer, sticky cannot take a list and the price lacks its
    // Resource, so all three keep their earlier values and log an error. A number becomes text, a
    // single value becomes a list of one, and an empty text becomes 0 without an error.
    EXPECT_EQ(PrintJson(tuning.GetSnapshot()),
              R"({"speed":1,"sticky":false,"motto":"7","sizes":[3.0],)"
              R"("prices":[{"Resource":"Gem","Amount":1}],"stock":{"jam":0,"pie":4}})");
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("Unable to bind data types for Tuning at property speed Type found: Text Type expected: int",
                    HasSubstr("property sticky"), HasSubstr("property prices")));

    // Unlike a bound field, a fresh object has no earlier value to keep, so the unreadable amount
    // falls back to 0.
    EXPECT_EQ(AbstractData::CastObject<Price>(ParseJson(R"({"Resource": "Jam", "Amount": "lots"})")), Price("Jam", 0));
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_THAT(AbstractData::CastArray<int>(Value::List({"", "7"})), ElementsAre(0, 7));
}

TEST_F(Prototype, AnUnreadableStoreIsKeptAndAnEmptyOneBegun)
{
    const std::string store = "LocalBackendManager: {serializationFormat: JSON}";
    Files::Replace(Device::DataPath("LocalBackendManager.data"), "{\"tuning\":");
    Launch(store);
    const auto errors = TakeErrors();
    ASSERT_THAT(errors, ElementsAre(HasSubstr("kept as /")));
    // The message ends with the path of the copy, so everything from the first slash on is the
    // file name.
    EXPECT_EQ(Files::Read(errors[0].substr(errors[0].find('/'))), "{\"tuning\":");

    Tuning tuning;
    bool loaded = false;
    tuning.Load({this, [&] { loaded = true; }});
    // The callback runs before Load returns, even though the new store holds nothing for this key
    // and the fields keep their defaults.
    EXPECT_TRUE(loaded);
    EXPECT_EQ(tuning.speed, 1);
    tuning.speed = 9;
    tuning.Save();

    Relaunch(store);
    Tuning again;
    again.Load();
    EXPECT_EQ(again.speed, 9);
}

TEST_F(Prototype, NotificationsReachTheServiceOnceOrRepeating)
{
    Launch(R"(RecordedNotifications: {}, LocalNotificationsManager: {notifications: [
        {tamberId: oven, title: Ready, triggerIn: 60},
        {tamberId: hello, autoSchedule: true, title: Hello, triggerIn: 5},
        {tamberId: oven, title: Monthly, triggerIn: 10, interval: 3000000}]})");
    App::Get<AbstractNotificationsManager>().SchedulePredefinedNotification("oven");
    // Launching sets up the channel and schedules the entry marked autoSchedule. Asking for oven
    // then schedules both entries that share the id, in their listed order.
    EXPECT_THAT(Scene::FindComponent<RecordedNotifications>()->journal,
                ElementsAre("Tamber Channel", "Hello in 5 every 0 on tamber_channel_id",
                            "Ready in 60 every 0 on tamber_channel_id",
                            "Monthly in 10 every 3000000 on tamber_channel_id"));
}

TEST_F(Prototype, ShowsItsLoadingScreenAndPlaysSoundsByName)
{
    // The template must exist before the launch, because the manager creates the loading screen
    // during start-up.
    WriteAsset("Curtain.yaml", "Curtain: {}");
    Launch(R"(UIManager: {loadingScreenTemplate: {Template: Curtain}}, AudioSource: {Clip: Audio/Tap},
              SoundsManager: {AudioSources: {Keys: [tap], Values: [.]}})");
    EXPECT_TRUE(App::Get<UIManager>().loading().As<Curtain>()->started);

    auto& sounds = App::Get<SoundsManager>();
    sounds.PlaySound("gong");
    // An unknown name is ignored and leaves the source silent.
    EXPECT_FALSE(sounds.GetComponent<AudioSource>()->IsPlaying());
    sounds.PlaySound("tap");
    EXPECT_TRUE(sounds.GetComponent<AudioSource>()->IsPlaying());
}

} // namespace

} // namespace grellan
