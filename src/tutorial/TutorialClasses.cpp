/*
 * Registers the tutorial's manager, its relay of game events and its arrow with the class
 * registry.
 */
#include "tutorial/TutorialClasses.h"

#include "host/data/ClassRegistry.h"
#include "tutorial/TutorialIntegration.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/TutorialArrow.h"

namespace grellan {

void RegisterTutorialClasses()
{
    ClassRegistry::Add<TutorialManager, TutorialIntegration, TutorialArrow>();
}

} // namespace grellan
