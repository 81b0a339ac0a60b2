#pragma once

#include "backend/http/IRequestSender.h"
#include "backend/wire/CommandData.h"

namespace grellan {

// What the game's command processing needs of the backend.
class IBackendFacade {
public:
    virtual ~IBackendFacade() = default;

    virtual IRequestSender& RequestSender() = 0;
    // With the next batch
    virtual void SendCommand(CommandData commandData, bool sendAsap = false) = 0;
    // On its own
    virtual void SendAsyncCommand(CommandData commandData) = 0;
};

} // namespace grellan
