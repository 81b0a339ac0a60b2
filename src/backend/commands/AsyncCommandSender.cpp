/*
 * Starts a separate request for each queued command on Update and hands its answer to the response
 * chain.
 */
#include "backend/commands/AsyncCommandSender.h"

#include "backend/wire/CommandResponseData.h"

namespace grellan {

void AsyncCommandSender::Update()
{
    if (!_url)
        return;
    // The queue is emptied first, so a command added during the loop waits for the next Update.
    for (CommandData& command : std::exchange(_queue, {}))
        StartRoutine(this, SendSingle(std::move(command)));
}

void AsyncCommandSender::Dispose()
{
    _queue.clear();
    _url.reset();
}

Routine AsyncCommandSender::SendSingle(CommandData commandData)
{
    const auto response = co_await _requestSender.SendDataAsync<CommandResponseData>(*_url, commandData, 1);
    _responseDataHandler.HandleResponseData(response);
}

} // namespace grellan
