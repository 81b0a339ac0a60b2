/*
 * Hands the framework's extensions, behaviours and interface components to ClassRegistry in a
 * single call.
 */
#include "framework/FrameworkClasses.h"

#include "framework/audio/MusicAppExtension.h"
#include "framework/audio/SoundAppExtension.h"
#include "framework/kit/CanvasAspectMatcher.h"
#include "framework/kit/OpenHyperlinks.h"
#include "framework/kit/config/GoogleSheetRemoteConfig.h"
#include "framework/scene/Assets.h"
#include "framework/scene/DestroyOnAwake.h"
#include "framework/scene/ObjectComment.h"
#include "framework/scene/VisualElement.h"
#include "framework/scene/VostrelUIBehaviour.h"
#include "framework/startup/AllLoadedExtension.h"
#include "framework/startup/AppController.h"
#include "framework/startup/AppStartedExtension.h"
#include "framework/time/TimeManager.h"
#include "framework/tweens/KillTweensOnDestroy.h"
#include "host/data/ClassRegistry.h"

namespace grellan {

void RegisterFrameworkClasses()
{
    // Add takes the classes as template arguments, so a new entry needs its header included above
    // as well as its name in one of these lists.
    ClassRegistry::Add<AppController, AppStartedExtension, AllLoadedExtension, TimeManager, Assets>();
    ClassRegistry::Add<MusicAppExtension, SoundAppExtension, GoogleSheetRemoteConfig>();
    // VostrelBehaviour has no include of its own above; its declaration arrives through one of the
    // other headers.
    ClassRegistry::Add<VostrelBehaviour, VostrelUIBehaviour, KillTweensOnDestroy, DestroyOnAwake, ObjectComment>();
    ClassRegistry::Add<VisualElement>();
    ClassRegistry::Add<CanvasAspectMatcher, OpenHyperlinks>();
}

} // namespace grellan
