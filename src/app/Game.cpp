#include "app/Game.h"

#include "app/GameClasses.h"
#include "host/scene/Scene.h"

namespace grellan {

Game::Game(GameOptions options) : _options(std::move(options)), _host(_options.host)
{
    RegisterGameClasses();
    Scene::Load(_options.scene);
}

bool Game::IsStartingUp() const
{
    return false;
}

} // namespace grellan
