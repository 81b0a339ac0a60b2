#pragma once

#include "framework/prices/Price.h"
#include "framework/startup/AppExtension.h"
#include "host/core/DateTime.h"
#include "host/core/Logger.h"

namespace grellan {

class BackendExtension;
class CityCharacter;
class VostrelGameSave;
struct BuildingData;
struct CityCharacterSave;

// Reports the player's game to the data warehouse: one request for each event, with no queue and no second attempt.
class DwhAnalyticsManager : public AppExtension {
    CLASS(DwhAnalyticsManager, AppExtension);

public:
    bool LogToConsole = false;

    DEPENDS_ON(BackendExtension, VostrelGameSave);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // The setting of the warehouse of this kind of run, and the address up to the event's name.
    static std::pair<std::string_view, std::string> Warehouse();

    template <class EventRecord>
    void Send(const std::string& eventName, const EventRecord& record)
    {
        SendEnvelope(eventName, ToValue(record));
    }

private:
    using Prices = std::vector<Price>;

    void Subscribe();
    void SendEnvelope(const std::string& eventName, Value eventData);

    // The start
    void LogRegistration();
    void LogCapabilities();
    void LoadingCompleted();
    void LogLogin();
    void LogDeviceAdvertisingId();
    void LogAttributionIdObtained(const std::string& attributionId);

    // The game
    void LogAdStarted(const std::string& placement);
    void LogAdEnd(const std::string& placement, const std::string& reason);
    void LogLevelUp();
    void LogCharacterMilestone(const Ref<CityCharacter>&, const std::shared_ptr<CityCharacterSave>& character,
                               const Prices& rewards);
    void LogCityPartMilestone(const std::string& cityPartId, int milestone, const Prices& rewards);
    void LogHeartJobEnded(const Ref<CityCharacter>& character, int hearts, int change, const std::string& reason,
                          const Prices& rewards);
    void LogStorageFull();
    void LogBuildingSpeedup(const std::shared_ptr<BuildingData>& building, int gemCost);
    void LogBuildingUpgrade(const std::string& buildingId, int instanceId, int level);
    void LogGemsChanged(int amount, const std::string& objDefId, int objInsId, const std::string& actionType);
    void LogCustomCandyCreated(const std::string& buildingId, const std::string& candyId, const Prices& ingredients);
    void LogMarketBuy(const Price& bought, const Prices& cost);

    // Marks the player as a tester.
    bool _isEditor = false;
    FIELDS(LogToConsole, _isEditor);

    // The address up to the event's name; empty while no warehouse is set.
    std::string _target;
    std::string _credential;
    // As it is sent, and the name and password that it stands for, which a server that refuses it may repeat.
    std::vector<LogSecret> _credentialSecrets;
    std::optional<DateTime> _lastFullStorageEvent;
};

} // namespace grellan
