#pragma once

#include "framework/kit/commands/CommandBase.h"
#include "framework/util/AssemblyExtensions.h"

#include <typeindex>

namespace grellan {

// Takes the commands that have run on the device to the backend.
class INetworkCommandProcessor {
public:
    virtual ~INetworkCommandProcessor() = default;
    virtual void Process(const ICommandInputData& inputData, const ICommandOutputData& outputData,
                         const CommandAttribute& commandAttribute) = 0;
};

// Runs the one command that is registered for an input's class, and forwards it unless it is local.
class CommandProcessorBase {
public:
    static constexpr std::string_view LogTag = "CommandProcessor";

    virtual ~CommandProcessorBase() = default;

    void Process(const ICommandInputData& inputData);
    // Until there is one, commands run and go no further.
    void InjectNetworkProcessor(std::unique_ptr<INetworkCommandProcessor> processor);

protected:
    void AddCommand(const Class& type);

private:
    struct Registration {
        std::string className;
        std::unique_ptr<AnyCommand> command;
        CommandAttribute attribute;
    };

    virtual CommandResult Execute(AnyCommand& command, const ICommandInputData& inputData) = 0;

    std::unordered_map<std::type_index, Registration> _commandMap;
    std::unique_ptr<INetworkCommandProcessor> _networkCommandProcessor;
};

// The processor of a context T. It starts with the game's commands for that context.
template <class T>
class CommandProcessor final : public CommandProcessorBase {
public:
    explicit CommandProcessor(T& context) : _context(context) { AddCommandsFromAssembly(ClassRegistry::All()); }

    void AddCommandsFromAssembly(CodeModule module)
    {
        for (const Class* type : AssemblyExtensions::GetClassesAssignableTo(module, ClassOf<ICommand<T>>()))
            AddCommand(*type);
    }

private:
    CommandResult Execute(AnyCommand& command, const ICommandInputData& inputData) override
    {
        return static_cast<ICommand<T>&>(command).Execute(_context, inputData);
    }

    T& _context;
};

} // namespace grellan
