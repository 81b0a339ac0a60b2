#pragma once

#include "framework/scene/VostrelBehaviour.h"

namespace grellan {

// Keeps the point that a bucket swings from outside the bucket's own tree, shown and hidden along with it.
class BucketPhysics : public VostrelBehaviour {
    CLASS(BucketPhysics, VostrelBehaviour);

public:
    Ref<SceneObject> Pivot;
    FIELDS(Pivot);

private:
    void OnStarted() override { Pivot->SetParent({}); }
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace grellan
