/*
 * AddCommand gathers commands in _open, and a finished batch moves to the back of _queue. Update
 * closes and sends batches on a timer, with one routine at a time posting the front batch. That
 * batch leaves the queue only after a successful answer, so batches go out in order, and a failed
 * answer stops the sender.
 */
#include "backend/commands/CommandsSender.h"

#include "backend/wire/CommandResponseData.h"
#include "framework/Log.h"
#include "framework/time/DateTimeExtensions.h"
#include "host/core/Clock.h"

namespace grellan {

namespace {

void LogFailure(const CommandCollection& collection)
{
    std::string text = "Command collection failed! Commands:";
    for (const CommandData& command : collection.Commands)
        text += command.Command + ",";
    Log::Error(text);
}

} // namespace

CommandsSender::CommandsSender(std::string endpointUrl, BackendTime& backendTime,
                               ResponseDataHandler& responseDataHandler, const IRequestSender& requestSender,
                               Callback<void(DateTime)> lostConnectionWarningCallback)
    : _url(std::move(endpointUrl)), _backendTime(backendTime), _responseDataHandler(responseDataHandler),
      _requestSender(requestSender), _lostConnectionWarningCallback(std::move(lostConnectionWarningCallback))
{}

void CommandsSender::AddCommand(CommandData command, bool sendAsap)
{
    command.Time = WholeSecondsNow();
    if (sendAsap) {
        // Taken before the command joins _open, so it describes finished batches only.
        command.Debug = DescribeQueue();
        _open.SetAsapFlag();
    }
    _open.Commands.push_back(std::move(command));
    TryFinishCollection(false);
}

void CommandsSender::Update()
{
    TryAutoSend();
    CheckConnection();
}

void CommandsSender::TryAutoSend()
{
    if (_stopped || _sending.IsRunning() || Clock::Time() < _lastAutoSendTime + CommandsAutoSendSeconds)
        return;
    _lastAutoSendTime = Clock::Time();
    TryFinishCollection(true);
    if (!_queue.empty())
        _sending = StartRoutine(this, SendCollection());
}

void CommandsSender::CheckConnection()
{
    if (!_sending.IsRunning() || _queue.empty() || _warnedOfLostConnection)
        return;
    const DateTime now = _backendTime.GetTime();
    // After a pause the wait is counted afresh from now, so paused time cannot trigger the
    // warning.
    if (std::exchange(_wasPaused, false))
        _queue.front().SendTime = now;
    if ((now - _queue.front().SendTime).TotalSeconds() > LostConnectionWarningTime) {
        _warnedOfLostConnection = true;
        _lostConnectionWarningCallback(now);
    }
}

void CommandsSender::TryFinishCollection(bool fromAutoSend)
{
    // While another batch waits, only size closes the open one. With a limit of 20, that happens
    // when the 21st command arrives.
    const bool due = _queue.empty() && (_open.AsapFlag || fromAutoSend);
    const bool full = _open.Commands.size() > CommandsCollectionSize;
    if (!_open.Transactional && (due || full))
        CreateNewCollection();
}

void CommandsSender::CreateNewCollection()
{
    if (!_open.IsNotEmpty())
        return;
    _open.Time = WholeSecondsNow();
    // Clearing the timer lets the next Update send without waiting out the rest of the interval.
    if (_open.AsapFlag)
        _lastAutoSendTime = 0;
    _queue.push_back(std::exchange(_open, {.Id = _open.Id + 1}));
}

CommandDebugData CommandsSender::DescribeQueue() const
{
    std::string ids;
    // Batches 4 and 5 with 20 and 3 commands give "4-20,5-3".
    for (const CommandCollection& waiting : _queue)
        ids += fmt::format("{}{}-{}", ids.empty() ? "" : ",", waiting.Id, waiting.Commands.size());
    return {static_cast<int>(_queue.size()), ids};
}

Routine CommandsSender::SendCollection()
{
    while (!_queue.empty() && !_stopped) {
        // The reference survives the wait below, because push_back on a deque does not invalidate
        // references to its elements.
        CommandCollection& collection = _queue.front();
        collection.SendTime = _backendTime.GetTime();
        _wasPaused = false;
        const auto response =
            co_await _requestSender.SendDataAsync<CommandResponseData>(_url, collection, MaxRetryCount);
        TakeAnswer(response);
    }
    // Urgent commands added during the last request could not close their batch while the queue
    // was occupied, so they go on the next Update.
    if (_open.AsapFlag)
        _lastAutoSendTime = 0;
}

void CommandsSender::TakeAnswer(const ResponseData& response)
{
    _warnedOfLostConnection = false;
    // Must come before pop_front, since UpdateTime reads the last queued batch.
    UpdateTime(response.Time);
    _responseDataHandler.HandleResponseData(response);
    if (response.Success)
        return _queue.pop_front();
    LogFailure(_queue.front());
    Stop();
}

void CommandsSender::UpdateTime(DateTime time)
{
    // The clock is not set behind the newest finished batch: with a batch at 12:00:05 and an
    // answer at 12:00:03, it syncs to 12:00:05.
    _backendTime.SyncTime(std::max(time, _queue.back().Time));
    if (_backendTime.CorrectionDelta > MaxCorrectionDelta)
        Log::Warning(fmt::format("MaxCorrectionDelta exceeded! correctionDelta={}", _backendTime.CorrectionDelta));
}

DateTime CommandsSender::WholeSecondsNow() const
{
    return DateTimeExtensions::TruncateToSeconds(_backendTime.GetTime());
}

} // namespace grellan
