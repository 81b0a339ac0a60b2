/*
 * Covers what surrounds the town: the light over the day, objects that turn to the camera, and the
 * bubble that shows a job's wishes. Each test changes the input of one component, lets frames run
 * where the component needs them, and reads the result from the scene.
 */
#include "game/save/records/JobSave.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/widgets/Image.h"
#include "support/GameTest.h"
#include "world/bubbles/GameCanvases.h"
#include "world/scenery/CameraFollowers.h"
#include "world/scenery/TimeOfDay.h"

namespace grellan {
namespace {

using SceneryTest = GameTest;

TEST_F(SceneryTest, DuskComesAndGoes)
{
    Play("wait 0.1");
    const auto cycle = Scene::FindComponent<TimeOfDay>();
    // The light is updated in a frame, so one has to pass between setting the time and reading the
    // intensity.
    const auto intensityAt = [&](float partOfDay) {
        cycle->RelativeStart = partOfDay;
        driver.Frames();
        return cycle->MainLight->Intensity;
    };
    EXPECT_EQ(intensityAt(0.5f), 1);
    EXPECT_LT(intensityAt(0.98f), intensityAt(0.91f));
    EXPECT_LT(intensityAt(0.91f), 1);
    // Both times are 0.02 away from midnight, one before it and one after; values above 1 run on
    // into the next day.
    EXPECT_EQ(intensityAt(0.98f), intensityAt(1.02f)) << "no jump at midnight";
    EXPECT_EQ(intensityAt(1.5f), 1);
}

TEST_F(SceneryTest, FollowersFaceAndApproachTheCamera)
{
    Play("wait 0.1");
    const auto follower = SceneObject::Create("Follower", SceneObject::Create("Anchor"));
    follower->AddComponent<MoveTowardsCamera>()->Offset = 2;
    follower->AddComponent<AutoLookAtCamera>();
    driver.Frames(3);
    // The anchor stands at the origin, so the camera's position is also the direction to it.
    const Vec3 towardsCamera = Normalized(Camera::Main()->Object().Position());
    EXPECT_LT(glm::distance(follower->Position(), towardsCamera * 2.0f), 0.01f);
    EXPECT_LT(glm::distance(follower->Forward(), towardsCamera), 0.01f);
}

TEST_F(SceneryTest, AJobCanvasShowsWhatAnOpenJobAsksFor)
{
    WriteAsset("Wish.yaml", R"(
        Canvas: {Mode: World}
        JobGameCanvas: {Canvas: ., Bubble: Bubble, FinalHeart: Heart, Icons: [First, Second]}
        /Heart: {}
        /Bubble: {/First: {Image: {}}, /Second: {Image: {}}})");
    Play("wait 0.1");
    const auto wish = Instantiate(Scene::LoadTemplate("Wish"))->GetComponent<JobGameCanvas>();
    // One condition for two icons: the second has to be hidden.
    const auto job = std::make_shared<JobSave>(JobSave{.Conditions = {{"Sugar", 2}}});
    wish->SetData(job);
    EXPECT_TRUE(wish->Icons[0]->Object().IsActive());
    EXPECT_FALSE(wish->Icons[1]->Object().IsActive() || wish->FinalHeart->IsActive());
    job->IsCompleted = true;
    // The same job is handed over again after the change, and the whole bubble goes away.
    wish->SetData(job);
    EXPECT_FALSE(wish->Bubble->IsActive());
}

} // namespace
} // namespace grellan
