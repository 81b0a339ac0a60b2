/*
 * Registers the level reward item and both player level windows with the class registry in one
 * call.
 */
#include "ui/windows/level/LevelClasses.h"

#include "host/data/ClassRegistry.h"
#include "ui/windows/level/UIWindowPlayerLevel.h"
#include "ui/windows/level/UIWindowPlayerLevelup.h"

namespace grellan {

void RegisterLevelClasses()
{
    ClassRegistry::Add<UILevelUpReward, UIWindowPlayerLevel, UIWindowPlayerLevelup>();
}

} // namespace grellan
