#include "framework/FrameworkClasses.h"

#include "framework/scene/VostrelBehaviour.h"
#include "framework/startup/AllLoadedExtension.h"
#include "framework/startup/AppController.h"
#include "framework/startup/AppStartedExtension.h"
#include "framework/time/TimeManager.h"
#include "host/data/ClassRegistry.h"

namespace grellan {

void RegisterFrameworkClasses()
{
    ClassRegistry::Add<AppController, AppStartedExtension, AllLoadedExtension, TimeManager>();
    ClassRegistry::Add<VostrelBehaviour>();
}

} // namespace grellan
