#include "app/GameClasses.h"

namespace grellan {

void RegisterGameClasses()
{
    // Framework

    // Rules

    // World

    // Interface

    // Tutorial and story

    // Online
}

} // namespace grellan
