/*
 * Adds the host's navigation, audio, animation and physics components to the class registry and
 * leaves the drawing ones to the render module's own function; the registry learns a new host
 * component only through such a list.
 */
#include "host/HostClasses.h"

#include "host/animation/AnimationGraph.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioSource.h"
#include "host/data/ClassRegistry.h"
#include "host/navigation/NavAgent.h"
#include "host/navigation/NavObstacle.h"
#include "host/navigation/NavSurface.h"
#include "host/physics/Physics.h"
#include "host/render/RenderClasses.h"

namespace grellan {

void RegisterHostClasses()
{
    ClassRegistry::Add<NavSurface, NavObstacle, NavAgent>();
    ClassRegistry::Add<AudioSource>();
    ClassRegistry::Add<Animator, AnimationGraph>();
    ClassRegistry::Add<BoxCollider, SphereCollider, RigidBody>();
    RegisterRenderClasses();
}

} // namespace grellan
