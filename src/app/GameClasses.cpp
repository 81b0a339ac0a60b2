#include "app/GameClasses.h"

#include "framework/FrameworkClasses.h"
#include "game/RuleClasses.h"

namespace grellan {

void RegisterGameClasses()
{
    // Framework
    RegisterFrameworkClasses();

    // Rules
    RegisterRuleClasses();

    // World

    // Interface

    // Tutorial and story

    // Online
}

} // namespace grellan
