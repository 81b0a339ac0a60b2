/*
 * Moves an object, or its whole subtree, to a layer.
 */
#include "framework/scene/ExtendedBehavior.h"

namespace grellan {

void ExtendedBehavior::SetLayer(SceneObject& parent, Layer layer, bool includeChildren, std::optional<Layer> onlyLayer)
{
    const auto change = [&](SceneObject& object) {
        // Each object is tested on its own, so a child can change where its parent does not.
        if (!onlyLayer || object.GetLayer() == *onlyLayer)
            object.SetLayer(layer);
    };
    if (includeChildren)
        parent.Visit(Include::Inactive, change);
    else
        change(parent);
}

} // namespace grellan
