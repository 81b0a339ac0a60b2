/*
 * Drives the camera with scripted gestures and with game events, then compares where its rig ends
 * up. The camera hangs from a pivot on the ground: panning moves the pivot, turning changes the
 * pivot's yaw, and zooming changes the camera's local distance from it. The pan, end and tap
 * events are gathered in one string, so a test can check their order as well as their number. Each
 * test begins with the view on the same tile.
 */
#include "host/render/Camera.h"
#include "drive/Targets.h"
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"
#include "host/input/Input.h"
#include "host/scene/Scene.h"
#include "support/GameTest.h"
#include "ui/framework/CameraDrag.h"
#include "world/camera/CameraControls.h"
#include "world/selection/RayCastHelperSmall.h"

namespace grellan {
namespace {

class CameraTest : public GameTest {
protected:
    CameraTest()
    {
        Play("look Tile_22_9");
        Note(GameEvents::CameraDragStarted, "pan ");
        Note(GameEvents::CameraDragEnded, "end ");
        Note(GameEvents::SelectedNothing, "tap ");
    }

    static SceneObject& Eye() { return Camera::Main()->Object(); }
    static SceneObject& Pivot() { return *Eye().Parent(); }
    // The camera sits behind its pivot on the negative z axis, so the sign is turned to get a
    // positive distance.
    static float Distance() { return -Eye().LocalPosition().z; }
    static float Yaw() { return Pivot().EulerAngles().y; }
    static bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 0.02f; }

    // Empties the record as it reads it, so the next gesture is judged by its own events.
    std::string TakeEvents() { return std::exchange(_events, {}); }

private:
    void Note(HubEvent<>& event, const char* name)
    {
        event.Add(this, [this, name] { _events += name; });
    }

    std::string _events;
};

TEST_F(CameraTest, TellsTapsFromPans)
{
    // The short drag goes 4 across and 3 up, 5 pixels in all, and still counts as a tap; 40 pixels
    // make a pan. A long hold is a pan too, even without movement, and a pinch raises none of the
    // three events.
    const std::pair<const char*, const char*> gestures[] = {
        {"tap 270,480", "tap "}, {"drag 270,480 274,483", "tap "},     {"hold 270,480", "pan end "},
        {"pinch 1.1", ""},       {"drag 270,480 270,520", "pan end "},
    };
    for (const auto& [gesture, events] : gestures) {
        Play(gesture);
        EXPECT_EQ(TakeEvents(), events) << gesture;
    }
}

TEST_F(CameraTest, TheGrabbedGroundStaysUnderTheFinger)
{
    Play("press 270,480");
    const Vec3 grabbed = RayCastHelperSmall::GetMouseGroundPoint(*Camera::Main());
    Play("move 120,250");
    EXPECT_TRUE(Near(RayCastHelperSmall::GetMouseGroundPoint(*Camera::Main()), grabbed));
}

TEST_F(CameraTest, BordersGiveALittleAndPullBack)
{
    Play("look Depot\npress 270,300\nmove 270,750\nwait 2");
    // While the finger holds on, the pivot stays 3 units beyond the border on both axes. Letting
    // go brings it back to 38 and -7.
    EXPECT_TRUE(Near(Pivot().Position(), {41, 0, -10}));
    Play("release\nwait 1");
    EXPECT_NEAR(Pivot().Position().x, 38, 0.25f);
    EXPECT_NEAR(Pivot().Position().z, -7, 0.25f);
}

TEST_F(CameraTest, ZoomFollowsTheWheelAndTheFingersAndSpringsBackFromItsEnds)
{
    const float start = Distance();
    Play("zoom 2");
    EXPECT_NEAR(Distance(), start - 8, 0.1f);
    // The wheel first goes back to the starting distance, so that the pinch can be measured
    // against it.
    Play("zoom -2\npinch 1.5");
    EXPECT_NEAR(Distance(), start / 1.5f, 5) << "the town should grow about as the fingers spread";

    const auto controls = Scene::FindComponent<CameraControls>();
    Play("zoom 10\nwait 1");
    // After the spring back the camera rests at 26 at the near end and at 84 at the far end, where
    // the relative zoom is close to 0 and 1.
    EXPECT_NEAR(Distance(), 26, 0.5f);
    EXPECT_LT(controls->GetRelativeZoom(), 0.1f);
    Play("zoom -30\nwait 1");
    EXPECT_NEAR(Distance(), 84, 0.5f);
    EXPECT_GT(controls->GetRelativeZoom(), 0.9f);
}

TEST_F(CameraTest, TurnsBySwipesAndByExactSteps)
{
    Play("swipe -120");
    // The yaw at rest is 135, so this swipe adds 30 degrees. Three steps of 45 the other way then
    // lead from 165 to 30.
    EXPECT_NEAR(Yaw(), 165, 0.1f);
    for (int press = 0; press < 3; ++press) {
        GameEvents::CameraRotateRight();
        driver.Frames(2);
    }
    Play("wait 0.5");
    EXPECT_NEAR(Yaw(), 30, 0.1f);
    GameEvents::CameraResetRotation();
    Play("wait 0.5");
    EXPECT_TRUE(Near(Pivot().EulerAngles(), {50, 135, 0}));
}

TEST_F(CameraTest, ALockEndsThePanUnderWay)
{
    Play("press 270,480\nmove 270,400");
    TutorialEvents::LockCamera(true);
    const Vec3 held = Pivot().Position();
    // The finger is still down when the lock comes. The rest of its way, its release and a new tap
    // must neither move the town nor raise an event, so one "end " is all that follows the "pan ".
    Play("move 100,300\nrelease\ntap 270,480");
    TutorialEvents::LockCamera(false);
    Play("wait 0.2");
    // Compared without tolerance: once unlocked, the camera may not drift on from the broken pan.
    EXPECT_EQ(Pivot().Position(), held);
    EXPECT_EQ(TakeEvents(), "pan end ");
}

TEST_F(CameraTest, GlidesToATappedBuilding)
{
    Play("tap Field\nwait 1");
    EXPECT_TRUE(Near(Pivot().Position(), Targets::Find("Field")->Position()));
}

TEST_F(CameraTest, OnlyAMoveThatArrivesCallsBack)
{
    std::string arrived;
    TutorialEvents::CameraMove({{2, 0, 2}, 5, {this, [&] { arrived += "first"; }}});
    // Replaces the first move before it has arrived, so the first callback must never run.
    TutorialEvents::CameraMove({{12, 3, 9}, 5, {this, [&] { arrived += "second"; }}});
    Play("wait 1.9");
    EXPECT_EQ(arrived, "");
    Play("wait 9");
    EXPECT_EQ(arrived, "second");
    // The height of 3 in the target is dropped, as the pivot stays on the ground.
    EXPECT_TRUE(Near(Pivot().Position(), {12, 0, 9}));
}

TEST_F(CameraTest, TheTownViewOutlastsFixedViewsAndRestarts)
{
    // Moves the view away from its default, so that a mere reset can't pass for a return to it.
    Play("zoom 3\nswipe 80");
    const Vec3 position = Eye().Position(), forward = Eye().Forward();
    const auto isBack = [&] { return Near(Eye().Position(), position) && Near(Eye().Forward(), forward); };
    const auto view = SceneObject::Create("View", SceneObject::Create("Stage"));
    view->SetPosition({1, 2, 3});

    GameEvents::FocusCameraToPosition(view);
    GameEvents::LockCamera();
    GameEvents::CameraRotateLeft();
    Play("drag 270,480 100,300\nzoom 2\nswipe 80");
    EXPECT_TRUE(Near(Eye().Position(), {1, 2, 3}));
    GameEvents::UnfocusFocusedCamera();
    EXPECT_TRUE(isBack());

    GameEvents::FocusCameraToPosition(view);
    // Restarting while the fixed view is on must bring back the town view, not the fixed one.
    Play("restart");
    EXPECT_TRUE(isBack());
}

TEST_F(CameraTest, TheSicklePansAtTheEdgesAfterItsDelay)
{
    const CameraDrag& drag = App::Get<CameraDrag>();
    const Vec3 start = Pivot().Position();
    // The pointer waits in a corner without being pressed; the sickle events alone set off the
    // pan.
    Input::PostPointer({1, 1}, false);
    GameEvents::FieldSickleStartDrag();
    GameEvents::FieldSickleDragging();
    driver.Wait(drag.PanDelay - 0.1);
    EXPECT_EQ(Pivot().Position(), start);

    // The first 0.1 seconds use up the rest of the delay, which leaves 0.5 seconds of panning.
    driver.Wait(0.6);
    GameEvents::FieldSickleStopDragging();
    driver.Wait(1);
    // At rest, left and backwards together are due south.
    const Vec3 moved = Pivot().Position() - start;
    EXPECT_NEAR(moved.x, 0, 0.01f);
    // Two directions at right angles, each at full speed, add up to the square root of 2 times the
    // speed. Had the pan gone on after the stop, the extra second would push the result far beyond
    // the tolerance.
    EXPECT_NEAR(moved.z, drag.PanSpeed * 0.5f * std::sqrt(2.0f), 0.5f);
}

} // namespace
} // namespace grellan
