#include "framework/kit/commands/CommandProcessor.h"

#include "framework/Log.h"

namespace grellan {

void CommandProcessorBase::Process(const ICommandInputData& inputData)
{
    const auto found = _commandMap.find(typeid(inputData));
    if (found == _commandMap.end())
        return Log::Warning("Unknown command: " + TypeName(typeid(inputData)), LogTag);

    const auto& [className, command, attribute] = found->second;
    Log::Debug("Execute '" + className + "'", LogTag);
    const CommandResult output = Execute(*command, inputData);
    if (!output)
        return Log::Debug("Execute command failed! " + className, LogTag);
    if (_networkCommandProcessor && !attribute.IsExecutedLocally())
        _networkCommandProcessor->Process(inputData, *output, attribute);
}

void CommandProcessorBase::InjectNetworkProcessor(std::unique_ptr<INetworkCommandProcessor> processor)
{
    _networkCommandProcessor = std::move(processor);
}

void CommandProcessorBase::AddCommand(const Class& type)
{
    auto command = CreateInstance<AnyCommand>(type);
    const auto attribute = command->Declaration();
    if (!attribute)
        return Log::Warning("Class '" + type.name + "' has no Command attribute!", LogTag);
    const std::type_info* input = command->InputDataType() ? command->InputDataType() : attribute->CommandInputDataType;
    if (!input)
        return Log::Error("Command '" + type.name + "' has no input data type!", LogTag);

    const std::string inputName = TypeName(*input);
    const auto [entry, isNew] = _commandMap.emplace(*input, Registration{type.name, std::move(command), *attribute});
    if (isNew)
        return Log::Debug("Adding command '" + type.name + "' with input data '" + inputName + "'", LogTag);
    Log::Error("Failed to add command '" + type.name + "' with input data '" + inputName +
                   "'! Input data already registered with command '" + entry->second.className + "'!",
               LogTag);
}

} // namespace grellan
