/*
 * Hands the framework's component classes to the ClassRegistry in one call. They go in as template
 * arguments, so each needs an include that declares it.
 */
#include "ui/framework/UIFrameworkClasses.h"

#include "host/data/ClassRegistry.h"
#include "ui/framework/CameraDrag.h"
#include "ui/framework/UICanvas.h"
#include "ui/framework/UILoading.h"
#include "ui/framework/buttons/ButtonClose.h"
#include "ui/framework/effects/UIBackgroundFade.h"
#include "ui/framework/effects/UIShowHideEventSender.h"
#include "ui/framework/effects/UIWindowFullscreenFocus.h"
#include "ui/framework/effects/UIWindowInteractionClose.h"
#include "ui/framework/windows/UIWindowAnimatedWithClose.h"
#include "ui/framework/windows/UIWindowAnimator.h"

namespace grellan {

void RegisterUIFrameworkClasses()
{
    ClassRegistry::Add<UICanvas, UILoading, ButtonAction, ButtonClose, CameraDrag>();
    ClassRegistry::Add<UIWindow, UIWindowAnimated, UIWindowAnimatedWithClose, UIWindowAnimator>();
    // UIBaseEffect is not listed: its pure virtual handlers make it abstract, so no object of
    // exactly that class can exist. UIWindowFocusManager is declared through the header of
    // UIWindowFullscreenFocus.
    ClassRegistry::Add<UIWindowFocusManager, UIWindowFullscreenFocus, UIWindowInteractionClose, UIBackgroundFade,
                       UIShowHideEventSender>();
}

} // namespace grellan
