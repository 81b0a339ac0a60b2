#include "host/platform/StillScreen.h"

#include "host/core/Run.h"
#include "host/input/Input.h"
#include "host/tween/MotionList.h"

namespace grellan {

namespace {
// What a touch sets off, a button's bounce or its colour, plays out within this.
constexpr std::chrono::milliseconds SettledAfterInput{1'000};
} // namespace

StillScreen::Drawing StillScreen::Next(TimePoint now)
{
    if (!Input::IsIdle() || PerRun<MotionList>().HasOneOffChanges())
        _lastChange = now;
    if (now - _lastChange < SettledAfterInput) {
        _drawn = false;
        return Drawing::Live;
    }
    return std::exchange(_drawn, true) ? Drawing::None : Drawing::Complete;
}

} // namespace grellan
