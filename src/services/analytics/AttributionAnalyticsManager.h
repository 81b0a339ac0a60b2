#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Names the device to the attribution service until the player is known, and passes events on to it.
class AttributionAnalyticsManager : public Component {
    CLASS(AttributionAnalyticsManager, Component);

public:
    static void LogLevelFinishedEvent(int level);

private:
    void OnCreated() override;
};

} // namespace grellan
