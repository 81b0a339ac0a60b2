#include "host/HostClasses.h"

#include "host/animation/AnimationGraph.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioSource.h"
#include "host/data/ClassRegistry.h"
#include "host/physics/Physics.h"
#include "host/render/RenderClasses.h"

namespace grellan {

void RegisterHostClasses()
{
    ClassRegistry::Add<AudioSource>();
    ClassRegistry::Add<Animator, AnimationGraph>();
    ClassRegistry::Add<BoxCollider, SphereCollider, RigidBody>();
    RegisterRenderClasses();
}

} // namespace grellan
