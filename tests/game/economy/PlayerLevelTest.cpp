/*
 * Checks how received Xp fills the level bar and what each level unlocks. Xp first lies among the
 * resources, moves into the bar a step per frame, and stops at a level-up until that is claimed.
 * The tests therefore run frames to let it flow, and claim either by hand or from a handler. They
 * add their handlers again after a restart.
 */
#include "support/RulesTest.h"

namespace grellan {

using namespace testing;

class PlayerLevelTest : public RulesTest {
protected:
    PlayerLevelTest()
    {
        SetTable("PlayerLevel", R"([
            {Level: 1, Xp: 100, MaxFieldCount: 2, UnlockProducts: Milk, UnlockBuildings: Field},
            {Level: 2, Xp: 10, MaxFieldCount: 2, UnlockProducts: Jam, UnlockFeature: Market},
            {Level: 3, Xp: 100, MaxFieldCount: 3, UnlockBuildings: "Jar,Bench"}])");
        StartRules();
        CountLevelUps();
    }

    void CountLevelUps()
    {
        GameEvents::PlayerLevelUp.Add(this, [this] { ++levelUps; });
    }

    static PlayerController& Player() { return App::Player(); }
    static PlayerUnlockBehaviour& Unlocks() { return App::PlayerUnlockBehaviour(); }

    int levelUps = 0;
};

TEST_F(PlayerLevelTest, ExperienceFlowsInStepsAndWaitsForEachClaim)
{
    Give("Xp", 150);
    Frames(6);
    // Six frames moved 30, so 5 a frame, a twentieth of the 100 this level needs. Level 2 needs
    // 10, and a twentieth of that is 0.5, which is the case for the last check below.
    EXPECT_EQ(Player().GetCurrentXp(), 30);
    EXPECT_FLOAT_EQ(Player().GetCurrentRelativeXp(), 0.3f);

    Frames(60);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(Player().GetCurrentLevel(), 2);
    EXPECT_EQ(Player().GetCurrentRelativeXp(), 0);
    EXPECT_EQ(Held("Xp"), 50);

    GameEvents::PlayerLevelUpClaimed();
    Frames(4);
    EXPECT_EQ(Player().GetCurrentXp(), 4) << "a step below 1 still moves 1";
}

TEST_F(PlayerLevelTest, AnUnclaimedLevelUpIsRaisedAgainAfterARestart)
{
    Give("Xp", 105);
    Frames(60);
    RestartRules();
    CountLevelUps();
    // Raised a second time for the same level: the count goes to 2 while the level stays 2.
    Frames(60);
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(Player().GetCurrentLevel(), 2);
    EXPECT_EQ(Held("Xp"), 5);

    GameEvents::PlayerLevelUpClaimed();
    RestartRules();
    CountLevelUps();
    Frames(60);
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(Player().GetCurrentXp(), 5);
}

TEST_F(PlayerLevelTest, TheTopLevelKeepsAFullBar)
{
    GameEvents::PlayerLevelUp.Add(this, [] { GameEvents::PlayerLevelUpClaimed(); });
    Give("Xp", 1000);
    Frames(200);
    // 100 and 10 Xp are used up for two level-ups; the 890 left are more than level 3 asks for,
    // yet raise nothing.
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(Player().GetCurrentLevel(), 3);
    EXPECT_EQ(Player().GetCurrentRelativeXp(), 1);
}

// Level 4 has no row, so 5 and 6 can never be reached: the top is 3, for the bar and for a saved level alike.
TEST_F(PlayerLevelTest, TheTopLevelIsTheLastBeforeAGapInTheTable)
{
    SetTable("PlayerLevel", R"([
        {Level: 2, Xp: 10}, {Level: 1, Xp: 10}, {Level: 3, Xp: 10}, {Level: 5, Xp: 10}, {Level: 6, Xp: 10}])");
    Saved().PlayerSave.Level = 6;
    RestartRules();
    EXPECT_EQ(Player().GetCurrentLevel(), 3);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("level 6")));
    EXPECT_TRUE(Player().IsTopLevel());

    Saved().PlayerSave.Level = 1;
    RestartRules();
    GameEvents::PlayerLevelUp.Add(this, [] { GameEvents::PlayerLevelUpClaimed(); });
    Give("Xp", 100);
    Frames(200);
    EXPECT_EQ(Player().GetCurrentLevel(), 3);
    EXPECT_EQ(Player().GetCurrentRelativeXp(), 1);
}

TEST_F(PlayerLevelTest, UnlocksAccumulateWithTheLevel)
{
    EXPECT_FALSE(GameEvents::IsProductUnlocked("Jam"));
    // A custom candy is unlocked though no level lists it and its Jar comes only at level 3; a
    // feature that no level lists counts as unlocked too.
    EXPECT_TRUE(GameEvents::IsProductUnlocked("c;Jar;0;Milk;Milk;Milk;Moo"));
    EXPECT_FALSE(Unlocks().IsFeatureUnlocked("Market"));
    EXPECT_TRUE(Unlocks().IsFeatureUnlocked("NeverListed"));
    EXPECT_EQ(Unlocks().GetNextFieldUnlockLevel(), 3);

    Give("Xp", 100);
    Frames(60);
    EXPECT_TRUE(GameEvents::IsProductUnlocked("Jam"));
    EXPECT_TRUE(Unlocks().IsFeatureUnlocked("Market"));
    EXPECT_TRUE(GameEvents::IsBuildingUnlocked("Field"));
    EXPECT_FALSE(GameEvents::IsBuildingUnlocked("Bench"));
    EXPECT_EQ(Unlocks().GetBuildingUnlockLevel("Bench"), 3);
    EXPECT_EQ(Unlocks().GetBuildingUnlockLevel("Castle"), -1);

    Saved().PlayerSave.Level = 3;
    RestartRules();
    EXPECT_TRUE(GameEvents::IsBuildingUnlocked("Bench"));
    // Level 3 adds no product, so the last one is still that of level 2.
    EXPECT_EQ(Unlocks().GetLastUnlockedProduct(), "Jam");
    EXPECT_EQ(Unlocks().GetNextFieldUnlockLevel(), -1);
}

} // namespace grellan
