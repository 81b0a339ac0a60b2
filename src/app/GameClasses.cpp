#include "app/GameClasses.h"

#include "framework/FrameworkClasses.h"

namespace grellan {

void RegisterGameClasses()
{
    // Framework
    RegisterFrameworkClasses();

    // Rules

    // World

    // Interface

    // Tutorial and story

    // Online
}

} // namespace grellan
