/*
 * Finds the command object for a server command by the C++ type of its data. Registration creates
 * an instance of each class, files it under its data type and then gives the converter the
 * command's name. Incoming envelopes are looked up by the type of the data they hold, and answers
 * of other kinds go to the successor.
 */
#include "backend/commands/CommandsExecutor.h"

#include "framework/Log.h"

namespace grellan {

namespace {

std::string NameOf(const BackendCommand& command)
{
    return TypeName(typeid(command));
}

} // namespace

void CommandsExecutorBase::HandleResponseData(const ResponseData& responseData)
{
    const auto* answer = dynamic_cast<const CommandResponseData*>(&responseData);
    if (!answer)
        return PassOn(responseData);
    if (!answer->Data || !answer->Data->Commands)
        throw Error("The answer holds no list of commands");
    for (const CommandDataEnvelope& envelope : *answer->Data->Commands) {
        if (envelope.CommandData.has_value())
            Process(envelope.CommandData, envelope.Id);
        else
            Log::Warning(fmt::format("No command data class exists for command '{}'!", envelope.Command));
    }
}

void CommandsExecutorBase::Process(const std::any& commandData, const std::optional<std::string>& commandId)
{
    // The id is recorded before the lookup and the run, so a repeat is skipped even if the first
    // attempt threw or found no command. Without an id, or with an empty one, a command runs each
    // time.
    if (commandId && !commandId->empty() && !_idsRun.insert(*commandId).second)
        return;
    const auto found = _commands.find(commandData.type());
    if (found == _commands.end())
        return;
    Log::Debug(fmt::format("Execute '{}' id={}", NameOf(*found->second), commandId.value_or("null")), LogTag);
    Run(*found->second, commandData);
}

void CommandsExecutorBase::AddCommandsFromAssembly(CodeModule assembly)
{
    for (const Class* commandClass : AssemblyExtensions::GetClassesAssignableTo(assembly, _commandInterface))
        AddCommand(*commandClass);
}

void CommandsExecutorBase::AddCommand(const Class& commandClass)
{
    auto command = CreateInstance<BackendCommand>(commandClass);
    const auto attribute = command->Attribute();
    if (!attribute)
        return Log::Warning(fmt::format("Class '{}' has no BackendCommand attribute!", commandClass.name), LogTag);
    // The type that a command reports itself wins; the attribute's is the fallback.
    const auto dataType = command->InputDataType() ? command->InputDataType() : attribute->EnvelopeDataType;
    if (!dataType)
        return Log::Error(fmt::format("Backend command '{}' has no envelope data type!", commandClass.name), LogTag);
    // A command turned away for a duplicate data type must not register its name with the
    // converter either.
    if (TryAddCommand(*dataType->type, std::move(command)))
        dataType->addToConverter(attribute->CommandName);
}

bool CommandsExecutorBase::TryAddCommand(const std::type_info& commandDataType, std::unique_ptr<BackendCommand> command)
{
    // Both names are read now because the command is moved away on the next line.
    const std::string commandName = NameOf(*command), dataName = TypeName(commandDataType);
    // On a duplicate type the earlier command keeps its place, and place points to it for the
    // message below.
    const auto [place, added] = _commands.try_emplace(commandDataType, std::move(command));
    if (added) {
        Log::Debug("Adding backend command '" + commandName + "' with data type '" + dataName + "'", LogTag);
    } else {
        Log::Error("Failed to add backend command '" + commandName + "' with data type '" + dataName +
                       "'! Data type already registered with command '" + NameOf(*place->second) + "'!",
                   LogTag);
    }
    return added;
}

} // namespace grellan
