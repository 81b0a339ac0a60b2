#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Answers where on the ground the pointer is.
class GameController : public Component {
    CLASS(GameController, Component);

private:
    void OnCreated() override;
};

} // namespace grellan
