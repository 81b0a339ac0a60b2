/*
 * Creates the shared starter on first use and starts routines with that component as their owner.
 */
#include "framework/util/RoutineStarter.h"

namespace grellan {

IRoutineStarter& RoutineStarter::Instance()
{
    auto& instance = PerRun<Ref<RoutineStarter>>();
    if (!instance)
        instance = SceneObject::Create(TypeName<RoutineStarter>())->AddComponent<RoutineStarter>();
    return *instance;
}

RoutineHandle RoutineStarter::StartRoutine(Routine routine)
{
    // The qualified name reaches the free function; the bare one would find this method.
    return grellan::StartRoutine(this, std::move(routine));
}

} // namespace grellan
