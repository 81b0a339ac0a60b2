#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Marks the object that holds a quickly built game's assets.
class AssetsManager : public Component {
    CLASS(AssetsManager, Component);
};

} // namespace grellan
