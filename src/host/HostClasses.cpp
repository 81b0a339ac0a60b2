#include "host/HostClasses.h"

#include "host/data/ClassRegistry.h"
#include "host/physics/Physics.h"
#include "host/render/RenderClasses.h"

namespace grellan {

void RegisterHostClasses()
{
    ClassRegistry::Add<BoxCollider, SphereCollider, RigidBody>();
    RegisterRenderClasses();
}

} // namespace grellan
