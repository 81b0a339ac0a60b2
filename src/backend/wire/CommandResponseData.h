#pragma once

#include "backend/wire/ResponseData.h"

namespace grellan {

struct CommandDataEnvelope;

// Picks the record of a server command's data by the command's name.
class CommandDataConverter : public PolymorphicConverter<CommandDataEnvelope> {
public:
    template <class TData>
    static void Add(const std::string& commandName)
    {
        commandName.empty() ? AddUnderOwnName<TData>() : PolymorphicConverter::Add<TData>(commandName);
    }

private:
    // The record must say which command it belongs to, in a member `Command`, and that name must be free.
    template <class TData>
    static void AddUnderOwnName()
    {
        std::string name;
        if constexpr (requires { name = TData().Command; })
            name = TData().Command;
        if (IsFree(name, typeid(TData)))
            PolymorphicConverter::Add<TData>(name);
    }

    // Warns when it is not.
    static bool IsFree(const std::string& name, const std::type_info& type);
};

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
