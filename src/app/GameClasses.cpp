#include "app/GameClasses.h"

#include "framework/FrameworkClasses.h"
#include "game/RuleClasses.h"
#include "tutorial/TutorialClasses.h"
#include "ui/framework/UIFrameworkClasses.h"

namespace grellan {

void RegisterGameClasses()
{
    // Framework
    RegisterFrameworkClasses();

    // Rules
    RegisterRuleClasses();

    // World

    // Interface
    RegisterUIFrameworkClasses();

    // Tutorial and story
    RegisterTutorialClasses();

    // Online
}

} // namespace grellan
