/*
 * Passes game commands to the network through IBackendFacade alone; the facade is held by
 * reference, so it must outlive the processor.
 */
#pragma once

#include "framework/kit/commands/CommandProcessor.h"

namespace grellan {

class IBackendFacade;

// Queues commands with the game's backend.
class CommandsProcessor final : public INetworkCommandProcessor {
public:
    explicit CommandsProcessor(IBackendFacade& backend) : _backend(backend) {}

    void Process(const ICommandInputData& inputData, const ICommandOutputData& outputData,
                 const CommandAttribute& commandAttribute) override;

private:
    IBackendFacade& _backend;
};

} // namespace grellan
