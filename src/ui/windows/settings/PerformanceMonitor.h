#pragma once

#include "host/widgets/Text.h"

namespace grellan {

// Writes the frame rate and the size of the picture into a label, twice a second.
class PerformanceMonitor : public Component {
    CLASS(PerformanceMonitor, Component);

public:
    Ref<Text> Label;
    FIELDS(Label);

private:
    void Tick() override;

    // Since the last report
    int _frames = 0;
    float _seconds = 0;
    float _longestFrame = 0;
};

} // namespace grellan
