/*
 * Puts the pivot at the bucket's position on each activation, before showing it.
 */
#include "world/gathering/BucketPhysics.h"

namespace grellan {

void BucketPhysics::OnActivated()
{
    Pivot->SetPosition(Object().Position());
    Pivot->SetActive(true);
}

void BucketPhysics::OnDeactivated()
{
    if (Pivot)
        Pivot->SetActive(false);
}

} // namespace grellan
