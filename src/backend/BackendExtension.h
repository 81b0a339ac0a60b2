#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

class BackendFacade;
class DateTime;
class DwhService;
class GameModelContext;
class GrellanDwhEventTracking;
struct LoginResponseData;
struct ResponseData;
template <class T>
class Task;

// Brings the backend client up during start-up, which it alone can fail, and then keeps it running.
class BackendExtension : public AppExtension {
    CLASS(BackendExtension, AppExtension);

public:
    BackendExtension();
    ~BackendExtension() override;

    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // The setting that names the discovery address of this kind of run, and that address.
    static std::string_view DiscoverySetting();
    static std::string DiscoveryUrl();

    // These exist from the beginning of its start-up step, the session from the login.
    BackendFacade& Backend() const;
    grellan::DwhService& DwhService() const;
    grellan::GameModelContext& GameModelContext() const;
    GrellanDwhEventTracking& EventTracking() const;
    const LoginResponseData& Session() const;

private:
    struct Client;

    Task<void> StartUp(CompletionCallback onComplete, FailureCallback onFailed);
    Task<void> AsyncInit();
    Task<void> GetEndpoints();
    Task<void> LoginByDeviceId();
    Task<void> UpdateDeviceId();
    Task<void> LoadModels();

    void Tick() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void LoadingCompleted();
    void OnConnectionLost(DateTime dateTime);
    Client& GetClient() const;

    std::unique_ptr<Client> _client;
    bool _ready = false;
};

} // namespace grellan
