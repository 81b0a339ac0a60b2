#include "tutorial/TutorialClasses.h"

#include "host/data/ClassRegistry.h"
#include "story/UIWindowStory.h"
#include "tutorial/TutorialIntegration.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/TutorialArrow.h"
#include "tutorial/elements/VisualElement.h"

namespace grellan {

void RegisterTutorialClasses()
{
    ClassRegistry::Add<TutorialManager, TutorialIntegration, TutorialArrow, VisualElement, UIWindowStory>();
}

} // namespace grellan
