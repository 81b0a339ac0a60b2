#include "tutorial/TutorialClasses.h"

#include "host/data/ClassRegistry.h"
#include "tutorial/elements/VisualElement.h"

namespace grellan {

void RegisterTutorialClasses()
{
    ClassRegistry::Add<VisualElement>();
}

} // namespace grellan
