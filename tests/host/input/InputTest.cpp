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

} // namespace
} // namespace grellan
