#include "host/input/Input.h"
#include "support/HostTest.h"

namespace grellan {
namespace {

using InputTest = HostTest;

TEST_F(InputTest, AClickFasterThanAFrameIsStillSeen)
{
    Input::PostPointer({10, 10}, true);
    Input::PostPointer({10, 10}, false);
    Input::PostPointer({90, 90}, false);
    Frames();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
    Frames();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
}

TEST_F(InputTest, TheFirstFingerIsThePointerAndAPauseLetsGoOfAll)
{
    Input::PostTouch(7, {10, 10}, true);
    Input::PostTouch(8, {50, 50}, true);
    Frames();
    Input::PostTouch(8, {60, 50}, true);
    Frames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(10, 0));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

    host->SetPaused(true);
    host->SetPaused(false);
    Frames();
    EXPECT_TRUE(Input::PointerReleased());
    Frames();
    EXPECT_TRUE(Input::Touches().empty());
}

// The desktop loop draws less often while the player leaves the game alone, and must be back at the first touch.
TEST_F(InputTest, IsIdleOnlyWithNothingHeldAndNothingNew)
{
    EXPECT_TRUE(Input::IsIdle());
    Input::PostWheel(1);
    EXPECT_FALSE(Input::IsIdle()) << "waiting for the next frame";
    Frames();
    EXPECT_FALSE(Input::IsIdle()) << "seen in this frame";
    Frames();
    EXPECT_TRUE(Input::IsIdle());

    Input::PostTouch(3, {10, 10}, true);
    Frames(3);
    EXPECT_FALSE(Input::IsIdle()) << "a finger that stays still is still down";
    Input::PostTouch(3, {10, 10}, false);
    Frames(2);
    EXPECT_TRUE(Input::IsIdle());

    Input::PostMiddleButton(true);
    Frames(3);
    EXPECT_FALSE(Input::IsIdle());
}

} // namespace
} // namespace grellan
