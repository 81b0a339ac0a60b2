#pragma once

#include "host/scene/Component.h"

namespace grellan {

// What the UIManager shows during start-up.
class AbstractLoadingScreen : public Component {
    CLASS(AbstractLoadingScreen, Component);

public:
    virtual void SetLoadingLabel(const std::string& text) = 0;
    virtual void StartLoading() = 0;
    virtual void UpdateLoading(float progress) = 0;
};

} // namespace grellan
