#pragma once

#include "backend/commands/AsyncCommandSender.h"
#include "backend/commands/CommandsSender.h"
#include "backend/commands/HeartbeatSender.h"
#include "backend/http/LogSender.h"
#include "backend/wire/IBackendFacade.h"
#include "backend/wire/InitialDataResponse.h"
#include "backend/wire/Login.h"

namespace grellan {

// The game's one door to its server. Failures of the network come back as answers, never as exceptions.
class BackendFacade : public IBackendFacade, public Tracked {
public:
    static constexpr const char* LOG_TAG = BackendLogTag;

    const grellan::ClientInformation ClientInformation;
    CommonRequestHeaders CommonHeaders;
    std::string LogEndpointUrl;

    BackendFacade(std::string defaultLogEndpointUrl, grellan::ClientInformation clientInformation,
                  ResponseDataHandler& responseDataHandler, Callback<void(DateTime)> lostConnectionWarningCallback);

    // The steps of a start-up, in their order
    Task<ResponseData> GetEndpointsAsync(std::string apiUrl);
    Task<LoginResponse> LoginAsync(LoginRequestData loginRequestData);
    Task<ResponseData> StartGameAsync();
    Task<ResponseData> UpdateDeviceId();
    Task<bool> LoadInitialData(IDataParser& parser);
    void InitSenders();

    // What is known so far
    static std::string DeviceId();
    // Empty for a name that discovery did not list.
    std::string GetUrl(std::string_view name) const;
    const std::optional<LoginResponseData>& GetSessionData() const { return _sessionData; }
    void SetSessionData(LoginResponseData sessionData);
    DateTime GetTime() { return _backendTime.GetTime(); }
    grellan::BackendTime& BackendTime() { return _backendTime; }

    // Sending; commands only after InitSenders
    IRequestSender& RequestSender() override { return _requestSender; }
    void SendCommand(CommandData commandData, bool sendAsap = false) override;
    void SendAsyncCommand(CommandData commandData) override;
    void SetHeartbeatAutoSendTimeCallback(Callback<TimeSpan()> callback);
    void ForceHeartbeat();

    void Update();
    void OnResumed();
    void Dispose();

private:
    static CommonRequestHeaders CreateCommonHeaders(const grellan::ClientInformation& clientInformation);

    ResponseDataHandler& _responseDataHandler;
    Callback<void(DateTime)> _lostConnectionWarningCallback;
    grellan::BackendTime _backendTime;
    JsonParserPolymorph _jsonParser;
    TamberRequestSender _requestSender;
    LogSender _logSender;

    std::map<std::string, std::string, std::less<>> _endpoints;
    std::vector<std::vector<std::string>> _initialDataUrls;
    std::optional<LoginResponseData> _sessionData;
    // The device's id logs the player in as surely as a token does.
    LogSecret _deviceSecret{DeviceId()};
    LogSecret _identitySecret;
    std::array<LogSecret, 2> _sessionSecrets;

    std::optional<CommandsSender> _commandsSender;
    std::optional<AsyncCommandSender> _asyncCommandSender;
    std::optional<HeartbeatSender> _heartbeatSender;
};

} // namespace grellan
