/*
 * Checks the saved form of a town by taking text through the reader and the writer and comparing
 * the result character for character. A full record must come back as the text it was read from,
 * and a deep copy must share nothing with its source. Odd values in a building's scene link must
 * change nothing, and absent or unknown keys must yield the same text as a new save. The
 * comparisons are exact, so key order, number format and left-out defaults all count.
 */
#include "host/data/Json.h"
#include "support/RulesTest.h"

namespace grellan {

using namespace testing;

class SaveDataTest : public RulesTest {
protected:
    // Lets the expected text be laid out over lines although the writer puts no blanks in. It also
    // strips spaces inside quoted strings, so the strings in that text must hold none, or they
    // would no longer be what was typed.
    static std::string Compact(std::string json)
    {
        std::erase_if(json, [](char character) { return character == ' ' || character == '\n'; });
        return json;
    }
};

// Players' files are in this form. If this fails, so does their next start.
TEST_F(SaveDataTest, AFullSaveIsWrittenExactlyAsItWasRead)
{
    // The values sit where precision is easily lost. Near 639032112000000001 neighbouring doubles
    // lie 128 apart, so a tick that passed through a double would lose its last digits. 2147483647
    // is the largest 32-bit int, and the name mixes an escaped quote with characters of two, three
    // and four UTF-8 bytes.
    const std::string file = Compact(R"({"UtcTick":639032112000000001,"Version":1,"Sessions":7,
        "CameraSave":{"RigPosition":{"x":1.5,"y":0.0,"z":0.1},"CameraPosition":{"x":0.0,"y":9.0,"z":-9.0},
                      "RigRotation":{"x":0.0,"y":45.0,"z":0.0}},
        "PlayerSave":{"Level":2,"Xp":3,"LevelUpPending":true},
        "ResourcesData":{"Keys":["Coin","Milk"],"Amounts":[2147483647,0]},
        "Buildings":[{"BuildingSave":{"Uid":-1,"DefId":"Jar","Position":{"x":4.5,"y":0.0,"z":7.0},
            "Rotation":{"x":0.0,"y":0.70710677,"z":0.0,"w":0.70710677},"Level":1,"ProductionLimitLeft":-1,
            "Queue":[{"ProductId":"Jam"}],
            "Production":[{"Empty":false,"Product":{"ProductId":"Jam"},
                           "Task":{"Start":46027.50000001157,"End":46027.75,"AutoClaim":true,"Completed":false}}],
            "Shelf":[],"BuildTask":{"Start":0.0,"End":0.0,"AutoClaim":true,"Completed":false},
            "BuildRewardClaimed":true,"CustomCandies":["c;Jar;0;Milk;Milk;Jam;Yum"]},"BuildingBehaviour":{}}],
        "BeesSave":{"Count":2,"LastSpawnTimeUtcTick":639032112000000003},
        "MarketSave":{"MarketVisitedAfterRefresh":true,
            "MarketButtonRefresh":{"Start":0.0,"End":0.0,"AutoClaim":true,"Completed":false},
            "MarketRefresh":{"Start":46027.5,"End":46027.6,"AutoClaim":true,"Completed":false},"Items":[1,-2,0,0,0,0]},
        "Minions":{"NextMinionId":1,"Minions":[{"Id":0,"Name":"Žofka\"雪\"🍬","Head":"","Body":"Cape",
            "Position":{"x":1.0,"y":0.0,"z":2.0},"Coins":4,"TimeToCoins":12.5}]},
        "Characters":[{"CharacterId":"Posy","MilestonesCompleted":1,"JobsCompleted":4,
            "JobSave":{"DefId":"J","IsCompleted":false,"Conditions":[{"Resource":"Jam","Amount":2}],"Rewards":[]},
            "Hearts":1,"HeartsRewardUtcTick":639032112000000005,"HeartRewardId":"","IsHeartRewardReadyToClaim":false}],
        "OneTimeJobsGenerated":["J"],"RemovedBlockers":["Rock"],"JobResetCooldownUntil":46027.51,
        "TutorialSave":{"EnabledGroups":["Plant"]},
        "BucketSave":{"Total":3,"Current":1,"Refresh":{"Start":46027.5,"End":46027.52,"AutoClaim":true,"Completed":false}},
        "CharacterInFactorySave":{"TriggerTimeStartUtcTick":639032112000000007,"CharacterId":"","ActivationTimeUtcTick":0,
            "JobSave":{"DefId":"","IsCompleted":false,"Conditions":[],"Rewards":[]}},
        "VendorSave":{"IsFinalRewardClaimed":false,"StartDateTime":639032112000000009,"FinalRewardDefId":"G",
            "FinalReward":{"Resource":"Gem","Amount":5},
            "Quests":[{"IsCompleted":true,"QuestId":"Q","Conditions":[],"CoinReward":9}]},
        "CityPartsSave":[{"CityPartId":"Lane","MilestoneClaimed":1}],
        "SettingsSave":{"MusicOn":true,"MusicVolume":0.5,"SoundOn":false,"SoundVolume":1.0},
        "OffersSave":{"ActiveOffers":[{"Id":"Pack","End":46028.5,"Purchased":false}]},
        "BucketRefreshAdCooldownStart":639032112000000011,"BeginnersPackBought":true})");
    StartRules();
    const auto save = FromJson<SaveData>(file);
    EXPECT_EQ(ToJson(save), file);

    // Buildings are held by pointer, so a copy of the pointers alone would show the changed End.
    // The copy must still print the whole original text after its source was altered deep inside.
    const SaveData copy = DeepCopy(save);
    save.Buildings[0]->BuildingSave.Production[0]->Task->End = 0;
    EXPECT_EQ(ToJson(copy), file);
}

// The link to the scene holds nothing of the game's, so no value of it keeps a town from being read.
TEST_F(SaveDataTest, ABuildingsLinkToTheSceneIsIgnoredWhateverItHolds)
{
    const auto read = [](std::string_view link) {
        // Doubled braces are literal ones to fmt; the single pair near the end takes the link.
        const Value file = ParseJson(fmt::format(
            R"({{"Buildings":[{{"BuildingSave":{{"DefId":"Jar","Level":2}},"BuildingBehaviour":{}}}]}})", link));
        return ToJson(FromValue<SaveData>(file, {.strict = false, .exact = true}));
    };
    const std::string asWritten = read("{}");
    // Guards the comparison below: if each read lost the building, the results would still equal
    // one another.
    EXPECT_THAT(asWritten, HasSubstr(R"("DefId":"Jar")"));
    for (const char* link : {"null", "7", R"("Jar")", "[null]", R"({"Uid":null})"})
        EXPECT_EQ(read(link), asWritten) << link;
}

TEST_F(SaveDataTest, AbsentRecordsAndKeysTakeTheirDefaults)
{
    const std::string fresh = ToJson(SaveData());
    EXPECT_THAT(fresh, StartsWith(R"({"UtcTick":0,"Version":1,)"));
    // The brace straight after Xp shows that LevelUpPending is left out while it has its default;
    // the full save above writes it because it is true there.
    EXPECT_THAT(fresh, HasSubstr(R"("PlayerSave":{"Level":1,"Xp":0},)"));
    EXPECT_THAT(fresh, HasSubstr(R"("Refresh":{"Start":0.0,"End":0.0,)"));
    EXPECT_THAT(fresh, Not(HasSubstr("null")));
    // The list under an unknown key is skipped, and since no known key is present, the whole
    // record falls back to its defaults.
    EXPECT_EQ(ToJson(FromJson<SaveData>(R"({"FromALaterVersion":[1,2]})")), fresh);
}

} // namespace grellan
