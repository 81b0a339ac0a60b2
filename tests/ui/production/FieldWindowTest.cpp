/*
 * Plants, harvests and speeds up the town's fields by dragging across them, then counts how many
 * are growing or ripe. Planting and harvesting are single strokes over several fields, so the
 * tests look at what happens when storage runs out, a window opens or a field is removed between
 * or during strokes.
 */
#include "ui/production/ProductionTest.h"

namespace grellan {
namespace {

class FieldWindow : public ProductionTest {
protected:
    // Goes through std::invoke so that the test may be a lambda or a pointer to a member function,
    // as in Ripe.
    static int Fields(auto test)
    {
        const auto fields = App::BuildingManager().GetBuildingsById("Field");
        return std::ranges::count_if(fields,
                                     [&](const auto& field) { return std::invoke(test, *field->BuildingBehaviour); });
    }
    static int Growing()
    {
        return Fields([](const BuildingBehaviour& field) { return field.BuildingData->IsProducing(); });
    }
    static int Ripe() { return Fields(&BuildingBehaviour::HaveProductInShelf); }

    // Needs Field#1 to be empty and four fields to exist: a growing Field#1 would open the
    // speed-up bubble instead of the window with the seeds.
    void PlantAll() { Play("tap Field#1\nwait 1\ndrag ProductButton_Sugar Field#1 Field#2 Field#4 Field#3\nwait 1"); }
};

TEST_F(FieldWindow, ItStaysOpenUntilTheTappedFieldIsPlanted)
{
    Play(R"(tap Field#1
            wait 1
            drag ProductButton_Sugar Field#4
            wait 1
            expect screen.windows has UIWindowField
            drag ProductButton_Sugar Field#1
            wait 1
            expect screen.windows lacks UIWindowField)");
    // Field#4 and Field#1 must grow; whether the strokes planted others on the way does not
    // matter.
    EXPECT_GE(Growing(), 2);
}

TEST_F(FieldWindow, TheSickleTakesOnlyWhatTheStorageHasRoomFor)
{
    PlantAll();
    Play("away 60\nwait 1");
    ASSERT_EQ(Ripe(), 4);

    // With the storage overfull the sickle must leave every field ripe. Emptied of Sugar, it takes
    // one from each of the four.
    Hold("Sugar", 10'000);
    Play("tap Field#1\nwait 1\ndrag Sickle Field#1 Field#2\nwait 1");
    EXPECT_EQ(Ripe(), 4);

    Hold("Sugar", 0);
    GameEvents::OpenDefaultWindow();
    Play("wait 4\ntap Field#1\nwait 1\ndrag Sickle Field#1 Field#2 Field#4 Field#3\nwait 3");
    EXPECT_EQ(Ripe(), 0);
    EXPECT_EQ(Held("Sugar"), 4);
}

TEST_F(FieldWindow, AStrokeGoesOnThroughALevelUpAndTheNextOneStartsAfresh)
{
    PlantAll();
    Play("away 60\nwait 1\ntap Field#1\nwait 1\npress Sickle\nmove Field#1\nmove Field#2");
    // The level-up comes with two fields crossed and the sickle still held. The other two must be
    // harvested although its window is open.
    App::Resources().AddResource("Xp", 15, true);
    Play("await screen.windows has UIWindowPlayerLevelup\nmove Field#4\nmove Field#3\nrelease\nwait 1");
    Play("tap ButtonCollect\nwait 3\nexpect screen.windows lacks UIWindowPlayerLevelup");
    EXPECT_EQ(Ripe(), 0);

    PlantAll();
    EXPECT_EQ(Growing(), 4);
}

TEST_F(FieldWindow, OneStrokeDoesNotCountOnTheLastPlaceTwice)
{
    PlantAll();
    Play("away 60\nwait 1");
    // Sugar is emptied first so that the count below leaves it out. The amount then set leaves
    // exactly one free place: one field is harvested and three stay ripe.
    Hold("Sugar", 0);
    Hold("Sugar", App::BuildingManager().GetStorageLimit() - App::Resources().GetResourcesCount() - 1);
    Play("tap Field#1\nwait 1\ndrag Sickle Field#1 Field#2 Field#4 Field#3\nwait 3");
    EXPECT_EQ(Ripe(), 3);

    // Frees three places, one for each field still ripe.
    Hold("Sugar", Held("Sugar") - 3);
    Play("drag Sickle Field#1 Field#2 Field#4 Field#3\nwait 3");
    EXPECT_EQ(Ripe(), 0);
}

TEST_F(FieldWindow, AGrowingFieldOffersItsSpeedUpInABubble)
{
    PlantAll();
    // One gem pays for Field#1 only; the second tap finds none left, so Field#2 keeps growing.
    Hold("Gem", 1);
    Play(R"(tap Field#1
            wait 1
            expect screen.windows lacks UIWindowField
            tap Growing/ButtonSpeedup
            wait 1
            expect screen.buttons lacks ButtonSpeedup
            tap Field#2
            wait 1
            tap Growing/ButtonSpeedup
            wait 1)");
    EXPECT_EQ(Ripe(), 1);
    EXPECT_EQ(Held("Gem"), 0);
}

TEST_F(FieldWindow, SlotsComeAndGoWithTheirFields)
{
    const auto slots = Scene::Root().Find("FieldSlots");
    App::BuildingManager().GetBuildingsById("Field").back()->BuildingBehaviour->Remove();
    Play("wait 6");
    EXPECT_EQ(slots->ChildCount(), 3);

    // Brings the town back to four fields. PlantAll then shows that the new field can be reached
    // and planted like the others.
    BuildingData::CreateNewBuilding(App::Definitions().GetBuildingDefinition("Field"), {24.5f, 0, 6.5f}, NoRotation);
    Play("wait 2");
    PlantAll();
    EXPECT_EQ(Growing(), 4);
}

} // namespace

} // namespace grellan
