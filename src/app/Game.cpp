#include "app/Game.h"

#include "app/GameClasses.h"
#include "framework/startup/AppController.h"
#include "host/scene/Scene.h"

namespace grellan {

Game::Game(GameOptions options) : _options(std::move(options)), _host(_options.host)
{
    RegisterGameClasses();
    Scene::Load(_options.scene);
    if (const auto& controller = AppController::instance())
        controller->OnFailed.Add(this, [this](const std::string& error) { _startUpError = error; });
}

bool Game::IsStartingUp() const
{
    const auto& controller = AppController::instance();
    return controller && !controller->IsInitialized() && !_startUpError;
}

} // namespace grellan
