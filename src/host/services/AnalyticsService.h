/*
 * An abstract component for sending named events with parameters, with a set name for reaching a
 * level, and for checking as a task whether what it depends on is usable.
 */
#pragma once

#include "host/core/Routine.h"
#include "host/services/Service.h"

namespace grellan {

enum class DependencyStatus { Available, Missing, Outdated, Disabled };

// Collects named events.
class AnalyticsService : public Component {
    CLASS(AnalyticsService, Component);

public:
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* ParameterLevel = "level";

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void LogEvent(const std::string& name, const Value& parameters) = 0;
};

} // namespace grellan
