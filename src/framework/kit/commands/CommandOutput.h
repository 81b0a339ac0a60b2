#pragma once

#include "framework/kit/commands/ICommandData.h"

namespace grellan {

// The two plain results of a command. The processor treats them alike.
class CommandOutput final : public ICommandOutputData {
public:
    static CommandResult Server()
    {
        static const CommandResult server(new CommandOutput);
        return server;
    }

    static CommandResult Client()
    {
        static const CommandResult client(new CommandOutput);
        return client;
    }

    std::vector<std::shared_ptr<const IEventLog>> Events() const override { return {}; }

private:
    CommandOutput() = default;
};

} // namespace grellan
