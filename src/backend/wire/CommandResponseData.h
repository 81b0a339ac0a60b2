#pragma once

#include "backend/wire/ResponseData.h"

namespace grellan {

struct CommandDataEnvelope;
using CommandDataConverter = PolymorphicConverter<CommandDataEnvelope>;

// A command that the server wants the game to run.
struct CommandDataEnvelope {
    std::string Command;
    std::optional<std::string> Id;
    Value Data;
    FIELDS(Command, Id, Data);

    // The data as the record registered for the command; empty when there is none.
    std::any CommandData;

    void AfterRead() { CommandData = CommandDataConverter::ReadData(Command, Data); }
};

struct CommandsCollectionData {
    int Id = 0;
    std::optional<std::vector<CommandDataEnvelope>> Commands;
    FIELDS(Id, Commands);
};

using CommandResponseData = ResponseWith<CommandsCollectionData>;

} // namespace grellan
