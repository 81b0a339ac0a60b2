#pragma once

#include "host/scene/SceneObject.h"

namespace grellan {

namespace ExtendedBehavior {

// The children include inactive ones. With onlyLayer, just the objects that are on that layer change.
void SetLayer(SceneObject& parent, Layer layer, bool includeChildren = true, std::optional<Layer> onlyLayer = {});

} // namespace ExtendedBehavior

} // namespace grellan
