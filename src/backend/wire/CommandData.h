#pragma once

#include "backend/wire/BackendJson.h"

namespace grellan {

// The state of the queue when an urgent command joined it.
struct CommandDebugData {
    int CollectionsInQueue = 0;
    std::string CollectionsInQueueIds;
    FIELDS(CollectionsInQueue, CollectionsInQueueIds);
};

// A command that the game ran and reports to the server. Null members stay off the wire.
struct CommandData {
    std::string Command;
    DateTime Time;
    Value Parameters;
    Value Events;
    std::optional<CommandDebugData> Debug;
    FIELDS(Command, Time, Parameters, Events, Debug);
};

// A numbered batch of commands.
struct CommandCollection {
    int Id = 1;
    DateTime Time;
    std::vector<CommandData> Commands;
    bool Transactional = false;
    FIELDS(Id, Time, Commands, Transactional);

    bool AsapFlag = false;
    DateTime SendTime;

    bool IsNotEmpty() const { return !Commands.empty(); }
    void SetAsapFlag() { AsapFlag = true; }
};

} // namespace grellan
