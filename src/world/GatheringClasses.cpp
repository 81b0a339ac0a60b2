/*
 * Adds the bucket, pendulum and bee components to the class registry in one call; Bee has no
 * include under its own name.
 */
#include "world/GatheringClasses.h"

#include "game/economy/gathering/BucketManager.h"
#include "host/data/ClassRegistry.h"
#include "host/render/ParticleSystem.h"
#include "world/gathering/BeesManager.h"
#include "world/gathering/Bucket.h"
#include "world/gathering/Pendulum.h"

namespace grellan {

void RegisterGatheringClasses()
{
    ClassRegistry::Add<BucketManager, Bucket, Pendulum, BeesManager, Bee>();
}

} // namespace grellan
