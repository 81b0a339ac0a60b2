#include "app/Game.h"

#include "app/GameClasses.h"
#include "framework/startup/AppController.h"
#include "host/scene/Scene.h"
#include "ui/framework/UILoading.h"

namespace grellan {

Game::Game(GameOptions options) : _options(std::move(options)), _host(_options.host)
{
    RegisterGameClasses();
    Scene::Load(_options.scene);
    _loading = Scene::FindComponent<UILoading>();
    if (const auto& controller = AppController::instance())
        controller->OnFailed.Add(this, [this](const std::string& error) { _startUpError = error; });
}

bool Game::IsStartingUp() const
{
    const auto& controller = AppController::instance();
    return controller && !_startUpError && (!controller->IsInitialized() || (_loading && _loading->IsShown()));
}

} // namespace grellan
