#pragma once

#include "backend/commands/ResponseDataHandler.h"
#include "backend/http/TamberRequestSender.h"
#include "backend/wire/CommandData.h"
#include "host/core/Callback.h"

#include <deque>

namespace grellan {

// Collects commands into numbered batches and sends those one at a time. A failed batch stops it for good.
class CommandsSender : public Tracked {
public:
    static constexpr double LostConnectionWarningTime = 15;
    static constexpr int MaxRetryCount = 5;
    static constexpr float MaxCorrectionDelta = 5;

    std::size_t CommandsCollectionSize = 20;
    double CommandsAutoSendSeconds = 3;

    CommandsSender(std::string endpointUrl, BackendTime& backendTime, ResponseDataHandler& responseDataHandler,
                   const IRequestSender& requestSender, Callback<void(DateTime)> lostConnectionWarningCallback);

    void AddCommand(CommandData command, bool sendAsap = false);

    // Every frame
    void Update();
    void TryAutoSend();
    void CheckConnection();

    // No answer is taken in while the game is paused, so that time says nothing about the connection.
    void OnResumed() { _wasPaused = true; }

    void Stop() { _stopped = true; }
    void Dispose() { Stop(); }
    bool IsStopped() const { return _stopped; }

private:
    void TryFinishCollection(bool fromAutoSend);
    void CreateNewCollection();
    CommandDebugData DescribeQueue() const;

    Routine SendCollection();
    void TakeAnswer(const ResponseData& response);
    void UpdateTime(DateTime time);
    DateTime WholeSecondsNow() const;

    std::string _url;
    BackendTime& _backendTime;
    ResponseDataHandler& _responseDataHandler;
    const IRequestSender& _requestSender;
    Callback<void(DateTime)> _lostConnectionWarningCallback;

    std::deque<CommandCollection> _queue;
    CommandCollection _open;
    RoutineHandle _sending;
    double _lastAutoSendTime = 0;
    bool _warnedOfLostConnection = false;
    bool _wasPaused = false;
    bool _stopped = false;
};

} // namespace grellan
