/*
 * Runs production widgets in a gallery scene, where the tests feed them by hand. The fixture names
 * that scene before the game starts; each test then passes data straight to a widget, lets the
 * scripted game run for a while, and reads the widget's children or the factory's save. Direct
 * calls and script steps act on the same running game, so their order matters.
 */
#include "ui/production/ProductionTest.h"
#include "ui/production/UIBox.h"
#include "ui/production/UIBuildingQueue.h"
#include "ui/production/UIBuildingRecipes.h"
#include "ui/windows/factory/info/UIBuildingInfo.h"
#include "ui/windows/factory/info/UIBuildingInfoBoxAnimation.h"

namespace grellan {
namespace {

// The production widgets that the game's own screen does without.
class ProductionGallery : public ProductionTest {
protected:
    ProductionGallery() { driver.Options().scene = "Scenes/ProductionGallery"; }

    template <class T>
    static T& Exhibit()
    {
        // The scene must hold a Gallery object with a T beneath it, as the result is dereferenced
        // at once.
        return *Scene::Root().Find("Gallery")->GetComponentInChildren<T>();
    }
};

TEST_F(ProductionGallery, HoveringOverTheStripFillsTheQueueUpToThatPlace)
{
    Hold("Sugar", 20);
    BuildingBehaviour& factory = BuildFactory(1);
    Exhibit<UIBuildingRecipes>().ShowProductsOf(factory.Definition());
    Exhibit<UIBuildingQueue>().SetData(&factory);
    // One drag that ends on the second slot queues two lollipops, and 20 sugar falls to 14, so
    // each takes 3.
    Play("wait 0.1\ndrag ProductButton_Lollipop QueueSlot#2\nwait 3");
    EXPECT_EQ(factory.Save().Queue.size(), 2u);
    EXPECT_EQ(Held("Sugar"), 14);

    Exhibit<UIBuildingQueue>().SetData(&factory);
    Play("wait 0.1");
    const auto boxes = Exhibit<UIBuildingQueue>().Object().GetComponentsInChildren<UIBox>();
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[1]->ProductId, "Lollipop");
    EXPECT_TRUE(boxes[2]->IsEmpty);
}

TEST_F(ProductionGallery, OnlyAFilledBoxRidesToTheEndOfTheConveyor)
{
    SceneObject& conveyor = Exhibit<UIBuildingInfoBoxAnimation>().Object();
    Play("wait 5");
    const auto boxes = conveyor.GetComponentsInChildren<UIBox>();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_FALSE(boxes.front()->IsProducing);

    boxes.front()->SetProduct("Lollipop");
    Play("wait 5");
    EXPECT_TRUE(boxes.front()->IsProducing);
    EXPECT_EQ(conveyor.GetComponentsInChildren<UIBox>().size(), 4u);
}

TEST_F(ProductionGallery, TheInformationBoxShowsOneBuildingAtATime)
{
    auto& info = Exhibit<UIBuildingInfo>();
    info.SetData(App::Definitions().GetBuildingDefinition("Factory_Cake"));
    info.SetData(App::Definitions().GetBuildingDefinition("Factory_Jam"));
    Play("wait 1\nexpect screen.texts has Jam Jar");
    ASSERT_EQ(info.BuildingContainer->ChildCount(), 1);
    // The model turns by RotationSpeed degrees a second, so one second of play brings it there,
    // give or take 2.
    EXPECT_NEAR(info.BuildingContainer->Child(0).LocalEulerAngles().y, info.RotationSpeed, 2);
}

} // namespace

} // namespace grellan
