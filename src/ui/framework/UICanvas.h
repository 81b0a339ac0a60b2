#pragma once

#include "ui/framework/windows/UIWindow.h"

namespace grellan {

// The root of the screen.
class UICanvas : public UIBase {
    CLASS(UICanvas, UIBase);

public:
    // The order in which GetWindow searches. Unless the scene lists them, they are all the windows below it.
    std::vector<Ref<UIWindow>> Windows;
    FIELDS(Windows);

private:
    void OnAssembled() override;
};

} // namespace grellan
