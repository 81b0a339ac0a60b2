/*
 * Adds the story's components to the class registry: first the comic book's parts, then the window
 * where characters speak.
 */
#include "story/StoryClasses.h"

#include "host/data/ClassRegistry.h"
#include "story/FullScreenPage.h"
#include "story/ICBInactivityManager.h"
#include "story/ICBManager.h"
#include "story/UIWindowStory.h"

namespace grellan {

void RegisterStoryClasses()
{
    ClassRegistry::Add<ICBManager, ICBScreenUIManager, ICBTapManager, ICBInactivityManager, FullScreenPage>();
    ClassRegistry::Add<UIWindowStory>();
}

} // namespace grellan
