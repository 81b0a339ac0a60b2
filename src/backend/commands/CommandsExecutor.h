/*
 * Registration and lookup live in a base class without templates, while a thin template adds the
 * context and the typed call. Constructing a CommandsExecutor scans the class registry for
 * commands of its context's interface. The context is held by reference and must outlive the
 * executor.
 */
#pragma once

#include "backend/commands/BackendCommand.h"
#include "backend/commands/ResponseDataHandler.h"
#include "framework/util/AssemblyExtensions.h"

#include <set>

namespace grellan {

// The link of the response chain that runs the server's commands, each id at most once in a run.
class CommandsExecutorBase : public ResponseDataHandler {
public:
    static constexpr const char* LogTag = "CommandsExecutor";

    void HandleResponseData(const ResponseData& responseData) override;
    void Process(const std::any& commandData, const std::optional<std::string>& commandId);
    void AddCommandsFromAssembly(CodeModule assembly);

protected:
    explicit CommandsExecutorBase(const Class& commandInterface) : _commandInterface(commandInterface) {}

private:
    // Left to the template, since the base does not know the context's type.
    virtual void Run(BackendCommand& command, const std::any& data) = 0;

    void AddCommand(const Class& commandClass);
    bool TryAddCommand(const std::type_info& commandDataType, std::unique_ptr<BackendCommand> command);

    const Class& _commandInterface;
    // The same instance serves each run, so a command's fields keep their values between runs.
    std::map<std::type_index, std::unique_ptr<BackendCommand>> _commands;
    std::set<std::string> _idsRun;
};

// Runs the registered commands of one kind of context.
template <class TContext>
class CommandsExecutor final : public CommandsExecutorBase {
public:
    explicit CommandsExecutor(TContext& context)
        : CommandsExecutorBase(ClassOf<IBackendCommand<TContext>>()), _context(context)
    {
        AddCommandsFromAssembly(ClassRegistry::All());
    }

private:
    void Run(BackendCommand& command, const std::any& data) override
    {
        // The cast is unchecked; it holds because only classes assignable to this interface are
        // registered.
        static_cast<IBackendCommand<TContext>&>(command).Execute(_context, data);
    }

    TContext& _context;
};

} // namespace grellan
