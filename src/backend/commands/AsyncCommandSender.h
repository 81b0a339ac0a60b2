#pragma once

#include "backend/commands/ResponseDataHandler.h"
#include "backend/http/TamberRequestSender.h"
#include "backend/wire/CommandData.h"

namespace grellan {

// Sends commands one by one, outside the batches, in no order and without a second attempt.
class AsyncCommandSender : public Tracked {
public:
    AsyncCommandSender(std::string endpointUrl, ResponseDataHandler& responseDataHandler,
                       const IRequestSender& requestSender)
        : _url(std::move(endpointUrl)), _responseDataHandler(responseDataHandler), _requestSender(requestSender)
    {}

    void Send(CommandData commandData) { _queue.push_back(std::move(commandData)); }
    void Update();
    void Dispose();

private:
    Routine SendSingle(CommandData commandData);

    std::optional<std::string> _url;
    ResponseDataHandler& _responseDataHandler;
    const IRequestSender& _requestSender;
    std::vector<CommandData> _queue;
};

} // namespace grellan
