/*
 * Collects log records in a locked queue and posts them as JSON lists. Update starts an upload
 * only when the previous one has ended, while Dispose flushes the queue and blocks further
 * sending. SendMultiple takes the batch and DoSend uploads it in a routine.
 */
#include "backend/http/LogSender.h"

#include "framework/Log.h"
#include "host/net/Address.h"

namespace grellan {

LogSender::LogSender(std::string url) : _url(std::move(url))
{
    _sendBehaviour.SetRequestGzipCompression(true);
}

void LogSender::Enqueue(Value record)
{
    const std::lock_guard lock(_queueMutex);
    _sendQueue.push_back(std::move(record));
}

void LogSender::Update()
{
    if (!_upload.IsRunning())
        SendMultiple(false);
}

void LogSender::Dispose()
{
    SendMultiple(true);
    _disposed = true;
}

void LogSender::SendMultiple(bool ignoreLimit)
{
    // With an empty url the records stay queued until a later call finds one set.
    if (_disposed || _url.empty())
        return;
    std::vector<Value> logs;
    {
        // The lock covers only the draining. With 250 records queued, successive updates take 100,
        // 100 and 50; Dispose takes all 250 at once.
        const std::lock_guard lock(_queueMutex);
        for (; !_sendQueue.empty() && (ignoreLimit || logs.size() < MaxLogsToSendInOneRequest); _sendQueue.pop_front())
            logs.push_back(std::move(_sendQueue.front()));
    }
    if (!logs.empty())
        _upload = StartRoutine(this, DoSend(Value::List(std::move(logs))));
}

Routine LogSender::DoSend(Value logs)
{
    const RequestData request = RequestData::Post(_url, std::move(logs));
    const RequestResult result = co_await _sendBehaviour.SendAsync(request, std::stop_token());
    if (!result.Success) {
        Log::Debug(fmt::format("nolog Send to {} failed! statusCode={} error={}", MaskedAddress(request.Url),
                               result.StatusCode, result.Error));
    }
}

} // namespace grellan
