/*
 * Lets tutorial rows enable or disable whole groups and change the trigger count of another row.
 * The calls go through the tutorial manager, so group changes also reach the save.
 */
#include "tutorial/actions/FlowActions.h"

#include "framework/TutorialEvents.h"
#include "tutorial/TutorialManager.h"

namespace grellan {

void EnableGroupTutorialAction::ParseParameters()
{
    _groupName = GetNextString();
    _customTrigger = GetNextString();
}

void EnableGroupTutorialAction::Execute()
{
    TutorialManager().EnableGroup(_groupName);
    TutorialEvents::TutorialCustomTriggerEvent(_customTrigger);
}

void DisableGroupTutorialAction::Execute()
{
    TutorialManager().DisableGroup(_groupName);
}

void TriggerCountTutorialAction::ParseParameters()
{
    _id = GetNextString();
    _count = GetNextInt();
}

void TriggerCountTutorialAction::Execute()
{
    // For an unknown id GetAction has already logged the error.
    if (TutorialAction* row = TutorialManager().GetAction(_id))
        Change(*row, _count);
}

} // namespace grellan
