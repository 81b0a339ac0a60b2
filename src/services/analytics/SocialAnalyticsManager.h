#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Tells the social service that the game was started.
class SocialAnalyticsManager : public Component {
    CLASS(SocialAnalyticsManager, Component);

private:
    void OnCreated() override;

    // The service is told nothing about advertisements.
    void LogAdStarted(const std::string& /*placement*/) {}
    void LogAdEnd(const std::string& /*placement*/, const std::string& /*reason*/) {}
};

} // namespace grellan
