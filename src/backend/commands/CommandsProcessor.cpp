/*
 * Packs a command's input and resulting events into one CommandData, then sends it alone or adds
 * it to the batches.
 */
#include "backend/commands/CommandsProcessor.h"

#include "backend/wire/IBackendFacade.h"

namespace grellan {

void CommandsProcessor::Process(const ICommandInputData& inputData, const ICommandOutputData& outputData,
                                const CommandAttribute& commandAttribute)
{
    CommandData command{.Command = commandAttribute.CommandName, .Parameters = inputData.Write(JsonSerializerSettings)};
    for (const auto& event : outputData.Events())
        command.Events.Add(event->Write(JsonSerializerSettings));

    // IsAsync is tested first, so SendImmediately has no effect on an async command.
    if (commandAttribute.IsAsync)
        _backend.SendAsyncCommand(std::move(command));
    else
        _backend.SendCommand(std::move(command), commandAttribute.SendImmediately);
}

} // namespace grellan
