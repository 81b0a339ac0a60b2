/*
 * Holds what the client knows of the server, namely addresses, session and time, and the senders
 * that use it. The calls build on each other: GetEndpointsAsync fills the map that GetUrl reads,
 * LoginAsync stores the session that StartGameAsync and UpdateDeviceId demand, and InitSenders
 * creates the command senders from those addresses. After that Update drives the senders each
 * frame, and Dispose shuts down the command and log senders.
 */
#include "backend/BackendFacade.h"

#include "backend/wire/Endpoints.h"
#include "backend/wire/Headers.h"
#include "framework/Log.h"
#include "host/core/Clock.h"
#include "host/core/WhenAll.h"
#include "host/data/Json.h"
#include "host/net/Address.h"
#include "host/platform/Device.h"

namespace grellan {

namespace {

// Heartbeat and log are looked at on frames 0, 60, 120 and so on, which is about once a second at
// 60 frames per second.
constexpr int FramesBetweenSlowChecks = 60;

RequestData ConfidentialPost(std::string url, const auto& record)
{
    // For bodies that carry a credential: the login identity, or the token sent along with the
    // device id. The mark must be set before the request is handed to the sender.
    RequestData request = RequestData::Post(std::move(url), ToValue(record, JsonSerializerSettings));
    request.IsConfidential = true;
    return request;
}

void LogFailure(const ResponseData& response)
{
    Log::Debug("Error: " + response.Error.ToString());
}

auto MapByName(const std::vector<EndpointData>& endpoints)
{
    // The transparent std::less<> lets GetUrl search by string_view without building a string.
    std::map<std::string, std::string, std::less<>> urls;
    for (const EndpointData& endpoint : endpoints) {
        // emplace keeps the first entry and reports false for a repeated name, so a duplicate is
        // an error here rather than an address that is silently dropped.
        if (!urls.emplace(endpoint.Name, endpoint.Url).second)
            throw Error("The server names the endpoint \"{}\" twice", endpoint.Name);
    }
    return urls;
}

// A secure discovery that hands out plain addresses would send the device id and the tokens in the clear. An empty
// address sends nothing; one that cannot be read is no https address either.
std::optional<std::string> FindPlainAddress(std::string_view discoveryUrl, const EndpointsData& endpoints)
{
    const auto discovery = Address::Read(discoveryUrl);
    // A discovery address that is plain or unreadable sets no standard, so any endpoints are
    // accepted then.
    if (!discovery || !discovery->IsSecure())
        return std::nullopt;
    const auto isPlain = [](const std::string& url) {
        const auto address = Address::Read(url);
        return !url.empty() && !(address && address->IsSecure());
    };
    const auto refusal = [&](std::string_view name, std::string_view url) {
        // Both addresses are masked, because this text goes to the log and into the answer.
        return fmt::format("Refused the endpoints: {} is not https ({}), though discovery is ({})", name,
                           MaskedAddress(url), discovery->Masked());
    };
    // One plain address is enough to refuse the whole list, and the first one found is the one
    // named.
    for (const EndpointData& endpoint : endpoints.Endpoints) {
        if (isPlain(endpoint.Url))
            return refusal(fmt::format("\"{}\"", endpoint.Name), endpoint.Url);
    }
    for (const auto& group : endpoints.InitialDataUrls) {
        for (const std::string& url : group) {
            if (isPlain(url))
                return refusal("an initial data address", url);
        }
    }
    return std::nullopt;
}

// Gives the sender that InitSenders created, or throws when that has not happened yet.
template <class Sender>
Sender& Started(std::optional<Sender>& sender)
{
    if (!sender)
        throw Error("Commands cannot be sent before the backend is ready");
    return *sender;
}

} // namespace

// The headers are built from the member ClientInformation, since the parameter has been moved from
// by then. Members are initialised in the order of their declaration, so ClientInformation must
// stay declared before CommonHeaders, and LogEndpointUrl before _logSender.
BackendFacade::BackendFacade(std::string defaultLogEndpointUrl, grellan::ClientInformation clientInformation,
                             ResponseDataHandler& responseDataHandler,
                             Callback<void(DateTime)> lostConnectionWarningCallback)
    : ClientInformation(std::move(clientInformation)), CommonHeaders(CreateCommonHeaders(ClientInformation)),
      LogEndpointUrl(std::move(defaultLogEndpointUrl)), _responseDataHandler(responseDataHandler),
      _lostConnectionWarningCallback(std::move(lostConnectionWarningCallback)),
      _requestSender(CommonHeaders, _backendTime, _jsonParser), _logSender(LogEndpointUrl)
{}

CommonRequestHeaders BackendFacade::CreateCommonHeaders(const grellan::ClientInformation& clientInformation)
{
    CommonRequestHeaders headers;
    headers.Add(TamberHeaders::ClientInformation, ToJson(clientInformation));
    headers.Add(TamberHeaders::ClientVersion, clientInformation.Version);
    headers.Add(TamberHeaders::DeviceToken, DeviceId());
    return headers;
}

Task<ResponseData> BackendFacade::GetEndpointsAsync(std::string apiUrl)
{
    const auto response = co_await _requestSender.SendGetAsync<EndpointsResponseData>(apiUrl, 1);
    if (!response.Success) {
        LogFailure(response);
        co_return response;
    }
    if (!response.Data)
        throw Error("The server's list of endpoints holds no data");
    // Checked before anything is stored, so a refused list leaves the time, the addresses and the
    // log's target as they were.
    if (const auto plain = FindPlainAddress(apiUrl, *response.Data)) {
        Log::Error(*plain, LOG_TAG);
        ResponseData refused;
        // The refusal is made on this side, so it carries the last known time and not that of the
        // refused answer.
        refused.Time = _backendTime.GetLastTime();
        refused.Error = {.Message = *plain, .ErrorMessage = *plain};
        co_return refused;
    }
    _backendTime.SyncTime(response.Time);
    _endpoints = MapByName(response.Data->Endpoints);
    _initialDataUrls = response.Data->InitialDataUrls;
    // Reads the map that was stored just above. When the list names no log address, the one given
    // to the constructor stays in use.
    if (const std::string url = GetUrl(TamberEndpoints::AppLogs); !url.empty())
        LogEndpointUrl = url;
    _logSender.SetUrl(LogEndpointUrl);

    // The list now lives in the fields, so the caller gets only the verdict.
    ResponseData success;
    success.Success = true;
    co_return success;
}

Task<LoginResponse> BackendFacade::LoginAsync(LoginRequestData loginRequestData)
{
    const std::string url = GetUrl(TamberEndpoints::Login);
    Log::Debug(fmt::format("Login: {} type: {}", MaskedAddress(url), loginRequestData.LoginType), LOG_TAG);
    // Taken before the request goes out, and held in a field so that it lasts beyond this call.
    _identitySecret = LogSecret(loginRequestData.Identity);
    auto response = co_await _requestSender.SendAsync<LoginResponse>(ConfidentialPost(url, loginRequestData));
    // A success without data becomes a failure, because the session is read from that data below.
    if (response.Success && !response.Data) {
        response.Success = false;
        response.Error = {.Message = "The login answer holds no data", .Code = ClientErrorCodes::JsonParseError};
    }
    if (!response.Success) {
        // A failed login is only logged and returned, without the response handler: the caller
        // decides whether to try again by device id.
        LogFailure(response);
        co_return response;
    }
    _backendTime.SyncTime(response.Time);
    SetSessionData(*response.Data);
    Log::Debug("Login successful! playerId=" + _sessionData->PlayerId, LOG_TAG);
    co_return response;
}

Task<ResponseData> BackendFacade::StartGameAsync()
{
    if (!_sessionData)
        throw Error("Not logged in!");
    const RequestData request = RequestData::Post(GetUrl(TamberEndpoints::StartGame));
    const auto response = co_await _requestSender.SendAsync<ResponseData>(request);
    // Only a successful answer sets the clock. A failed one goes to the response handler and is
    // still returned.
    if (response.Success)
        _backendTime.SyncTime(response.Time);
    else
        _responseDataHandler.HandleResponseData(response);
    co_return response;
}

Task<ResponseData> BackendFacade::UpdateDeviceId()
{
    // This method is no coroutine, it passes on the sender's task. A missing session therefore
    // throws at the call itself and not at the co_await.
    if (!_sessionData)
        throw Error("Missing session data! Player must be logged in to send update device id.");
    const UpdateDeviceIdRequestData update{_sessionData->RememberMeToken, DeviceId()};
    return _requestSender.SendAsync<ResponseData>(ConfidentialPost(GetUrl(TamberEndpoints::UpdateDeviceId), update));
}

Task<bool> BackendFacade::LoadInitialData(IDataParser& parser)
{
    // Groups run one after another, the addresses within a group together. With {a, b} and {c}, a
    // and b are requested at once, and c only after both have been answered and parsed.
    for (const auto& group : _initialDataUrls) {
        std::vector<Task<InitialDataResponse>> requests;
        for (const std::string& url : group)
            requests.push_back(_requestSender.SendGetAsync<InitialDataResponse>(url));
        const auto responses = co_await WhenAll(std::move(requests));
        for (const InitialDataResponse& response : responses) {
            if (!response.Success) {
                // The first failure ends the loading: later groups are not requested, but what was
                // already parsed stays in the parser.
                _responseDataHandler.HandleResponseData(response);
                co_return false;
            }
            parser.ParseData(response);
        }
    }
    co_return true;
}

void BackendFacade::InitSenders()
{
    // The addresses are looked up now, so the endpoints must have been loaded. The heartbeat
    // sender is given the commands sender and so comes after it.
    _commandsSender.emplace(GetUrl(TamberEndpoints::CommandProcessingCollection), _backendTime, _responseDataHandler,
                            _requestSender, _lostConnectionWarningCallback);
    _asyncCommandSender.emplace(GetUrl(TamberEndpoints::CommandProcessing), _responseDataHandler, _requestSender);
    _heartbeatSender.emplace(*_commandsSender);
}

std::string BackendFacade::DeviceId()
{
    return Device::Identifier();
}

std::string BackendFacade::GetUrl(std::string_view name) const
{
    // An unknown name gives an empty text and no error, so a caller that can do without the
    // endpoint has to test for that.
    const auto found = _endpoints.find(name);
    return found == _endpoints.end() ? std::string() : found->second;
}

void BackendFacade::SetSessionData(LoginResponseData sessionData)
{
    CommonHeaders.Add(TamberHeaders::GameAccessToken, sessionData.AuthenticationToken);
    CommonHeaders.Add(TamberHeaders::PlayerId, sessionData.PlayerId);
    _sessionSecrets = {LogSecret(sessionData.AuthenticationToken), LogSecret(sessionData.RememberMeToken.value_or(""))};
    // Last, because the move empties the parameter that the lines above read.
    _sessionData = std::move(sessionData);
}

void BackendFacade::SendCommand(CommandData commandData, bool sendAsap)
{
    Started(_commandsSender).AddCommand(std::move(commandData), sendAsap);
}

void BackendFacade::SendAsyncCommand(CommandData commandData)
{
    Started(_asyncCommandSender).Send(std::move(commandData));
}

void BackendFacade::SetHeartbeatAutoSendTimeCallback(Callback<TimeSpan()> callback)
{
    // A callback that arrives before InitSenders is not kept, so it has to be set after that.
    if (_heartbeatSender)
        _heartbeatSender->SetAutoSendCallback(std::move(callback));
}

void BackendFacade::ForceHeartbeat()
{
    if (_heartbeatSender)
        _heartbeatSender->SendHeartbeat();
}

void BackendFacade::Update()
{
    if (_commandsSender)
        _commandsSender->Update();
    if (_asyncCommandSender)
        _asyncCommandSender->Update();
    // Whatever must run in every frame belongs above this return: frame 119 stops here, frame 120
    // goes on.
    if (Clock::FrameCount() % FramesBetweenSlowChecks != 0)
        return;
    if (_heartbeatSender)
        _heartbeatSender->Update();
    _logSender.Update();
}

void BackendFacade::OnResumed()
{
    if (_commandsSender)
        _commandsSender->OnResumed();
}

void BackendFacade::Dispose()
{
    // A quit during the start-up can come before InitSenders, when there is no commands sender
    // yet. The log sender exists from construction.
    if (_commandsSender)
        _commandsSender->Dispose();
    _logSender.Dispose();
}

} // namespace grellan
