#pragma once

#include "host/tween/Ease.h"

namespace grellan {

// How windows slide unless their scene data says otherwise.
struct UIConfiguration {
    static constexpr float DefaultSpeed = 0.6f;
    static constexpr Ease DefaultIn = Ease::OutBack;
    static constexpr Ease DefaultOut = Ease::OutExpo;
};

} // namespace grellan
