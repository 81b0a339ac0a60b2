/*
 * Brings the backend client up in a fixed order and then passes frames, resumes and the quit on to
 * it. Initialize creates the Client and starts a coroutine that fetches the endpoints, logs in,
 * starts the game, loads the models and creates the senders. An exception in one of these steps
 * goes to onFailed, while success sets _ready and calls onComplete. The accessors share the one
 * Client and throw until Initialize has made it.
 */
#include "backend/BackendExtension.h"

#include "backend/BackendFacade.h"
#include "backend/TokenStorage.h"
#include "backend/commands/CommandsExecutor.h"
#include "backend/commands/CommandsProcessor.h"
#include "backend/commands/ErrorResponseDataHandler.h"
#include "backend/models/GameModelContext.h"
#include "backend/models/InitialData.h"
#include "backend/tracking/GrellanDwhEventTracking.h"
#include "backend/wire/Endpoints.h"
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "host/net/Address.h"
#include "host/platform/Configuration.h"
#include "host/platform/Device.h"

namespace grellan {

namespace {

ClientInformation DescribeClient()
{
    return {.Store = ClientInformation::StoreName,
            .Version = Device::ApplicationVersion(),
            .Identifier = Device::IsEditor() ? "editor" : ""};
}

LoginRequestData LoginWith(const std::string& token)
{
    // An empty token means that none is stored, so the device id identifies the player.
    if (token.empty())
        return {LoginType::DeviceId, BackendFacade::DeviceId()};
    return {LoginType::RememberMeToken, token};
}

} // namespace

std::string_view BackendExtension::DiscoverySetting()
{
    return Device::IsEditor() ? "DevDiscoveryUrl" : "ProdDiscoveryUrl";
}

std::string BackendExtension::DiscoveryUrl()
{
    return Configuration::Get(DiscoverySetting());
}

// In the order in which they build on each other.
struct BackendExtension::Client {
    // Members are destroyed in reverse order, so the backend goes before the handler and the
    // callback that it was given. Keep this in mind when moving one.
    Callback<void(DateTime)> onConnectionLost;
    grellan::GameModelContext modelContext;
    RememberMeTokenPlayerPrefsStorage tokenStorage;
    ErrorResponseDataHandler responseHandler;
    BackendFacade backend{DiscoveryUrl(), DescribeClient(), responseHandler, onConnectionLost};
    grellan::DwhService dwhService{std::nullopt, std::make_unique<CommonHeadersHandler>(backend.CommonHeaders)};
    GrellanDwhEventTracking eventTracking{dwhService};

    explicit Client(Callback<void(DateTime)> connectionLost) : onConnectionLost(std::move(connectionLost))
    {
        responseHandler.SetSuccessor(&modelContext.CommandsExecutor());
        eventTracking.AddEventsFromAssembly<AttributionIdObtainedEvent>();
    }
};

BackendExtension& App::BackendExtension()
{
    return Get<grellan::BackendExtension>();
}

DateTime GameModelContext::ServerTime() const
{
    // Throws until the extension has created its client, so models cannot ask for the time before
    // that.
    return App::BackendExtension().Backend().GetTime();
}

// Defined here because the unique_ptr needs the complete Client type, which the header only
// declares.
BackendExtension::BackendExtension() = default;
BackendExtension::~BackendExtension() = default;

void BackendExtension::Initialize(CompletionCallback onComplete, FailureCallback onFailed)
{
    // The client must exist before the routine starts, as its steps reach it through accessors
    // that throw without it.
    _client = std::make_unique<Client>(Callback<void(DateTime)>(this, &BackendExtension::OnConnectionLost));
    GameEvents::LoadingCompleted.Add(this, &BackendExtension::LoadingCompleted);
    StartRoutine(this, StartUp(std::move(onComplete), std::move(onFailed)));
}

BackendFacade& BackendExtension::Backend() const
{
    return GetClient().backend;
}

DwhService& BackendExtension::DwhService() const
{
    return GetClient().dwhService;
}

GameModelContext& BackendExtension::GameModelContext() const
{
    return GetClient().modelContext;
}

GrellanDwhEventTracking& BackendExtension::EventTracking() const
{
    return GetClient().eventTracking;
}

const LoginResponseData& BackendExtension::Session() const
{
    if (const auto& session = Backend().GetSessionData())
        return *session;
    throw Error("Not logged in!");
}

// A step fails by throwing the text that the player is to read.
Routine BackendExtension::StartUp(CompletionCallback onComplete, FailureCallback onFailed)
{
    try {
        co_await AsyncInit();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        onFailed(failure.what());
        co_return;
    }
    // From here on Tick and OnPause reach the backend. After a failed start the flag stays false
    // and they leave it alone.
    _ready = true;
    onComplete();
}

Task<> BackendExtension::AsyncInit()
{
    // First, because the steps below look their addresses up in the list that this stores.
    co_await GetEndpoints();
    DwhService().SetEndpointUrl(Backend().GetUrl(TamberEndpoints::DwhEvents));
    co_await LoginByDeviceId();
    co_await Backend().StartGameAsync();
    // Not awaited: it runs beside the loading of the models, and its failure does not stop the
    // start. It needs the session, so it comes after the login.
    StartRoutine(this, UpdateDeviceId());
    co_await LoadModels();
    // The senders must exist before commands are routed to the backend, which throws on a command
    // without them.
    Backend().InitSenders();
    GameModelContext().CommandProcessor().InjectNetworkProcessor(std::make_unique<CommandsProcessor>(Backend()));
}

Task<> BackendExtension::GetEndpoints()
{
    const std::string url = DiscoveryUrl();
    const ResponseData response = co_await Backend().GetEndpointsAsync(url);
    // The message is logged and handed to onFailed, so it carries the address in masked form only.
    if (!response.Success)
        throw Error("Get Endpoints from {} failed!", MaskedAddress(url));
}

Task<> BackendExtension::LoginByDeviceId()
{
    // A missing token becomes an empty one, for which LoginWith picks the device id. The test for
    // an empty token below then keeps a refused device login from being repeated.
    const std::string token = _client->tokenStorage.GetToken().value_or("");
    const LoginRequestData login = LoginWith(token);
    LoginResponse response = co_await Backend().LoginAsync(login);
    // A token that the server refuses would lock the player out at every start, so it goes, and the device gets in.
    if (!response.Success && response.Error.Code == ErrorResponseDataHandler::TokenRejected && !token.empty()) {
        _client->responseHandler.HandleResponseData(response);
        const LoginRequestData byDevice = LoginWith("");
        response = co_await Backend().LoginAsync(byDevice);
    }
    if (!response.Success)
        throw Error("Login failed!");
}

Routine BackendExtension::UpdateDeviceId()
{
    // Nothing awaits this routine, so its exceptions are caught and logged here.
    try {
        const ResponseData response = co_await Backend().UpdateDeviceId();
        if (!response.Success)
            Log::Error(fmt::format("DeviceId update failed! responseData={}", response.Error.ToString()));
    } catch (const std::exception& exception) {
        Log::Debug(fmt::format("DeviceId update failed! exception={}", exception.what()));
    }
}

Task<> BackendExtension::LoadModels()
{
    const std::vector<CodeModule> modules = {ClassRegistry::All()};
    // The facade parses into this object by reference while the coroutine is suspended, so it has
    // to live in this frame until the models have taken the data.
    InitialData initialData(modules.front());
    co_await Backend().LoadInitialData(initialData);
    if (!GameModelContext().LoadData(&initialData, modules))
        throw Error("Model initialization failed!");
}

void BackendExtension::Tick()
{
    if (_ready)
        Backend().Update();
}

void BackendExtension::OnPause(bool paused)
{
    if (_ready && !paused)
        Backend().OnResumed();
}

void BackendExtension::OnQuit()
{
    // Tests the client and not _ready, so that a quit in the middle of the start-up still disposes
    // of it, and a quit before Initialize does not throw.
    if (_client)
        Backend().Dispose();
}

void BackendExtension::LoadingCompleted()
{
    EventTracking().SendAdvertisingIdentifier();
}

void BackendExtension::OnConnectionLost(DateTime dateTime)
{
    Log::Error("Connection Lost as " + dateTime.ToString());
}

BackendExtension::Client& BackendExtension::GetClient() const
{
    // Turns a call that comes too early into a readable error instead of a null dereference.
    if (!_client)
        throw Error("The backend has not been started");
    return *_client;
}

} // namespace grellan
