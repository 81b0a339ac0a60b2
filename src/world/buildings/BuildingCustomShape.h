#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Marks a building whose model is not the plain box of its footprint.
class BuildingCustomShape : public Component {
    CLASS(BuildingCustomShape, Component);
};

} // namespace grellan
