#pragma once

#include "host/widgets/Text.h"

namespace grellan {

// The time left for the heart job.
class UIHeartCountdown : public Component {
    CLASS(UIHeartCountdown, Component);

public:
    Ref<Text> TextCountdown;
    FIELDS(TextCountdown);

private:
    void Tick() override;
};

} // namespace grellan
