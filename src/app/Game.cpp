/*
 * Brings up one run in a fixed order: classes are registered before the scene that names them is
 * loaded, and settings and backend are in place before its components exist. Checks that look for
 * components follow the load.
 */
#include "app/Game.h"

#include "app/GameClasses.h"
#include "app/Settings.h"
#include "app/server/StandInBackend.h"
#include "framework/startup/AppController.h"
#include "host/core/Clock.h"
#include "host/net/Worker.h"
#include "host/scene/Scene.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UILoading.h"

namespace grellan {

Game::Game(GameOptions options) : _options(std::move(options)), _host(_options.host)
{
    RegisterGameClasses();
    LoadSettings();
    ChooseBackend();
    Scene::Load(_options.scene);
    RefuseSecretsInTheClear();
    // Can only switch the tutorial off: one that the scene disables stays disabled.
    if (const auto tutorial = Scene::FindComponent<TutorialManager>())
        tutorial->IsEnabled &= _options.tutorial;
    _loading = Scene::FindComponent<UILoading>();
    if (const auto& controller = AppController::instance())
        controller->OnFailed.Add(this, [this](const std::string& error) { _startUpError = error; });
}

void Game::ChooseBackend()
{
    // An address in the options wins over the settings; the embedded server starts only when
    // neither names one.
    if (!_options.backendUrl.empty())
        UseBackend(_options.backendUrl);
    if (IsBackendSet())
        return;
    UseEmbeddedServer(_server.emplace(StandInBackend(Clock::UtcNow())).Origin());
    // It never hangs, so a run on the virtual clock can afford to wait for it, however busy the machine is.
    WaitForThread::SetPatience(std::chrono::seconds(20));
}

bool Game::IsStartingUp() const
{
    // A scene without a controller counts as started at once.
    const auto& controller = AppController::instance();
    return controller && !_startUpError && (!controller->IsInitialized() || (_loading && _loading->IsShown()));
}

} // namespace grellan
