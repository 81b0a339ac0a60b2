/*
 * Tests how the backend client batches and sends commands, how it reacts to server errors, and how
 * commands from the server are run on the game's side. The fixture discovers the endpoints and
 * starts the senders, after which Pump moves time on and lets the client work. Outgoing batches
 * are read back from the server's requests, while Answer puts a scripted reply through the
 * client's chain of handlers.
 */
#include "backend/BackendTest.h"
#include "backend/commands/CommandsExecutor.h"
#include "host/core/Clock.h"
#include "host/net/Worker.h"
#include "host/platform/Configuration.h"
#include "host/platform/Device.h"
#include "host/platform/StoredSettings.h"

namespace grellan {

namespace {

using namespace testing;

// Queued commands go here in batches. A command sent by SendAsyncCommand goes to
// /command_processing instead.
const std::string Batches = "/command_processing_collection";

// What the commands act on. It keeps the gifts in order, so a repeated or skipped command can be
// seen.
struct Purse {
    std::vector<int> gifts;
};

struct Gift {
    int Amount = 0;
    FIELDS(Amount);
};

// The default value of Command serves as the name when the record is registered without one.
struct Greeting {
    std::string Command = "Greet";
    FIELDS(Command);
};

class GiveGift : public BackendCommandBase<Purse, Gift> {
    CLASS(GiveGift, BackendCommandBase<Purse, Gift>);

    // The server calls the command by this name, not by that of the class.
    std::optional<BackendCommandAttribute> Attribute() const override { return {{"Give"}}; }

    // Throws before it touches the purse, so a failed gift leaves no trace there.
    void Execute(const Gift& gift) override
    {
        if (gift.Amount < 0)
            throw Error("stingy");
        Context().gifts.push_back(gift.Amount);
    }
};

// Inherits the data type Gift, which makes it clash with its base when both are registered.
class GiveAgain : public GiveGift {
    CLASS(GiveAgain, GiveGift);
};

class BackendCommands : public BackendTest {
protected:
    BackendCommands()
    {
        // Discovery comes first, as the senders need the addresses it brings.
        Discover();
        backend.InitSenders();
    }

    // Each batch sent so far as "id:number of commands"
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> batches;
        for (const auto& request : server.Requests(Batches)) {
            const Value batch = request.Json();
            batches.push_back(fmt::format("{}:{}", batch["Id"].AsInt(), batch["Commands"].Items().size()));
        }
        return batches;
    }

    // The short Pump lets the reply arrive and pass through the handlers before the caller checks
    // its effects.
    void Answer(const Reply& reply)
    {
        server.On("/command_processing", {reply});
        backend.SendAsyncCommand({.Command = "Ask"});
        Pump(0.1f);
    }
};

TEST_F(BackendCommands, BeatOnceAMinuteOrAsOftenAsAsked)
{
    Pump(59);
    ASSERT_THAT(Sent(), ElementsAre("1:1"));
    // The beat is stamped 12:00:00 and its batch 12:00:02, so a batch stays open for about two
    // seconds before it goes.
    EXPECT_EQ(server.Requests(Batches)[0].body,
              R"({"Id":1,"Time":"2026-01-05T12:00:02Z","Commands":[{"Command":"Game:Heartbeat",)"
              R"("Time":"2026-01-05T12:00:00Z","Parameters":{}}],"Transactional":false})");
    // Asking for 90 seconds does not slow the beat: the second one is out by second 65. With 20
    // seconds asked for, two more follow by second 110.
    backend.SetHeartbeatAutoSendTimeCallback({this, [] { return TimeSpan::FromSeconds(90); }});
    Pump(6);
    EXPECT_THAT(Sent(), SizeIs(2));
    backend.SetHeartbeatAutoSendTimeCallback({this, [] { return TimeSpan::FromSeconds(20); }});
    Pump(45);
    EXPECT_THAT(Sent(), SizeIs(4));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(BackendCommands, CloseABatchWhenItIsUrgentOrHoldsTwentyOne)
{
    Pump(4);
    backend.SendCommand({.Command = "Urgent"}, true);
    Pump(FrameTime);
    for (int i = 0; i < 22; ++i)
        backend.SendCommand({.Command = "Plain"});
    backend.SendCommand({.Command = "UrgentBehindTheQueue"}, true);
    Pump(0.2f);

    // The 22 plain commands fill batch 3 with 21, and the last one opens batch 4, which the urgent
    // one joins and closes. Batches 2 and 3 are still queued then, listed as id and size: 2-1 and
    // 3-21.
    ASSERT_THAT(Sent(), ElementsAre("1:1", "2:1", "3:21", "4:2"));
    EXPECT_THAT(server.Requests(Batches)[3].body,
                HasSubstr(R"("Debug":{"CollectionsInQueue":2,"CollectionsInQueueIds":"2-1,3-21"})"));
}

TEST_F(BackendCommands, StopForGoodAfterAFailedBatch)
{
    server.On(Batches, {{.status = 500}});
    Pump(20);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("statusCode=500 requestData={\"Id\":1"),
                                          "[ServerTimeout] Request timeouted! requestId= statusCode=500",
                                          "Command collection failed! Commands:Game:Heartbeat,"));
    backend.SendCommand({.Command = "TooLate"}, true);
    Pump(70);
    // The same batch was tried five times. After that neither an urgent command nor the beats due
    // within 70 seconds are sent.
    EXPECT_THAT(Sent(), AllOf(SizeIs(5), Each("1:1")));
}

TEST_F(BackendCommands, WarnOnceOfAHangButNotOfAPause)
{
    WaitForThread::SetPatience({});
    server.On(Batches, {{.manner = Reply::Never}});
    Pump(4);
    // An hour passes while the game is paused. It must not count as waiting for the reply, so no
    // lost connection is reported until the request has hung on for long enough after the resume.
    Clock::Skip(3600);
    backend.OnResumed();
    Pump(14);
    EXPECT_EQ(lostConnections, 0);
    Pump(40);
    EXPECT_EQ(lostConnections, 1);
}

TEST_F(BackendCommands, ActOnEachServerErrorCode)
{
    std::vector<std::string> opened;
    Device::UrlOpened.Add(this, [&](const std::string& url) { opened.push_back(url); });
    Configuration::Set("StorePageUrl", "https://store.invalid/grellan");
    for (int code = 1; code <= 13; ++code) {
        SCOPED_TRACE(code);
        // Stored again for each code, because code 2 removes it.
        StoredSettings::Set("RememberMeToken", "token");
        Answer(ScriptedServer::Failure(code));

        const bool unknown = code == 1 || (code >= 6 && code <= 9) || code == 13;
        // SizeIs takes the bool as 0 or 1: an unknown code logs one error, a known one none.
        EXPECT_THAT(TakeErrors(), AllOf(SizeIs(unknown), Each("[ServerError] Hash:01234567  Error:no")));
        EXPECT_EQ(StoredSettings::Has("RememberMeToken"), code != 2);
        // Only code 4 opens the store page. The exchange empties the list for the next code.
        EXPECT_THAT(std::exchange(opened, {}), SizeIs(code == 4));
    }
    Answer({"<html>"});
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[ServerParseError] Server sent wrong data! error=")));
}

TEST_F(BackendCommands, OfTheServerRunOncePerIdUntilOneThrows)
{
    // Registration comes before the executor, which gathers the registered commands when it is
    // built and logs the clash.
    ClassRegistry::Add<GiveGift, GiveAgain>();
    Purse purse;
    CommandsExecutor<Purse> executor(purse);
    chain.SetSuccessor(&executor);
    EXPECT_THAT(TakeErrors(), ElementsAre("[CommandsExecutor] Failed to add backend command 'GiveAgain' with data type "
                                          "'Gift'! Data type already registered with command 'GiveGift'!"));

    const Reply commands = ScriptedServer::Success(R"({"Commands":[
        {"Command":"Give","Id":"a","Data":{"Amount":1}}, {"Command":"Give","Id":"","Data":{"Amount":2}},
        {"Command":"Take","Id":"b","Data":{}}, {"Command":"Give","Id":"c","Data":{"Amount":-1}},
        {"Command":"Give","Data":{"Amount":3}}]})");
    Answer(commands);
    Answer(commands);
    Answer(ScriptedServer::Success("null"));

    // The first answer gives 1 and 2, then the negative gift throws and the last command is not
    // reached. In the second, ids a and c are skipped as already run, the empty id runs again and
    // gives 2, and the command without an id gives 3.
    EXPECT_THAT(purse.gifts, ElementsAre(1, 2, 2, 3));
    EXPECT_THAT(TakeWarnings(), AllOf(SizeIs(2), Each("No command data class exists for command 'Take'!")));
    EXPECT_THAT(TakeErrors(), ElementsAre("[ClientError] Hash:01234567  Error:stingy", StartsWith("[ClientError]")));
}

TEST_F(BackendCommands, WithoutANameGoByThatOfTheirRecord)
{
    CommandDataConverter::Add<Gift>("");
    CommandDataConverter::Add<Greeting>("");
    CommandDataConverter::Add<Greeting>("");
    // Gift has no name to fall back on and is refused. Greeting is added as Greet, and its second
    // registration finds that name taken.
    EXPECT_THAT(CommandDataConverter::GetSubTypeCustomMapping(), ElementsAre(testing::Key("Greet")));
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Trying to add wrong type! Gift"), EndsWith("Greet is taken")));
}

} // namespace

} // namespace grellan
