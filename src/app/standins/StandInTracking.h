#pragma once

#include "host/services/AnalyticsService.h"
#include "host/services/AttributionService.h"
#include "host/services/GoogleAdvertisingId.h"
#include "host/services/SocialService.h"

#include <thread>

namespace grellan {

// Knows of no campaigns, and writes its events to the log.
class StandInAttribution : public AttributionService {
    CLASS(StandInAttribution, AttributionService);

public:
    void Initialize(const std::string&, const std::string&) override {}
    void SetCustomerUserId(const std::string&) override {}
    void Start() override;
    void SendEvent(const std::string& name, const Value& values) override;
    std::string InstallationId() const override { return _installationId; }

private:
    std::string _installationId;
};

// Writes its events to the log.
class StandInAnalytics : public AnalyticsService {
    CLASS(StandInAnalytics, AnalyticsService);

public:
    Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Available; }
    void LogEvent(const std::string& name, const Value& parameters) override;
};

// Writes each activation to the log.
class StandInSocial : public SocialService {
    CLASS(StandInSocial, SocialService);

public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(Callback<> completed) override;
    void ActivateApp() override;

private:
    bool _initialized = false;
};

// Answers, from a thread of its own, as a phone does whose owner allows no tracking.
class StandInAdvertisingId : public GoogleAdvertisingId {
    CLASS(StandInAdvertisingId, GoogleAdvertisingId);

public:
    void Request(Response onResponse) override;

private:
    std::vector<std::jthread> _answering;
};

} // namespace grellan
