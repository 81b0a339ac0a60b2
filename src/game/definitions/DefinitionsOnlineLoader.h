#pragma once

#include "framework/startup/Outcome.h"
#include "host/core/Logger.h"
#include "host/core/Routine.h"
#include "host/scene/Component.h"

namespace grellan {

class DefinitionsData;

// For development: fetches all the tables at once from an export server, in place of the packaged ones.
class DefinitionsOnlineLoader : public Component {
    CLASS(DefinitionsOnlineLoader, Component);

public:
    // The first table that fails ends the load with its name.
    void LoadDefinitions(CompletionCallback callbackAllLoaded, FailureCallback callbackFailed,
                         DefinitionsData& definitionsData);

private:
    Routine LoadSheet(std::string sheet);
    void OnDefinitionLoaded(const std::string& sheet, const std::string& json);
    void OnAllLoaded();
    void OnError(const std::string& sheet, const std::string& error);

    std::size_t _loadedSheets = 0;
    CompletionCallback _callbackAllLoaded;
    FailureCallback _callbackFailed;
    DefinitionsData* _definitionsData = nullptr;
    std::vector<LogSecret> _addressSecrets;
};

} // namespace grellan
