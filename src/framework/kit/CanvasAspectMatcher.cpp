#include "framework/kit/CanvasAspectMatcher.h"

#include "host/platform/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"

namespace grellan {

void CanvasAspectMatcher::Match()
{
    if (std::exchange(_matchedSize, Screen::Size()) == Screen::Size())
        return;
    CanvasScaler& scaler = *GetComponent<CanvasScaler>();
    const bool wider = Screen::Aspect() > scaler.ReferenceResolution.x / scaler.ReferenceResolution.y;
    scaler.MatchWidthOrHeight = wider ? 1 : 0;
    GetComponent<Canvas>()->FollowScreen();
}

} // namespace grellan
