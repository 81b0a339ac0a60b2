/*
 * Turns the trigger and action names of a row into objects by comparing them with the class names
 * of fixed lists of kinds. The objects come back without their row's data: TutorialAction::Init
 * supplies it, and asks the trigger factory for the row's trigger on the way. A name that is on no
 * list throws.
 */
#include "tutorial/engine/TutorialFactories.h"

#include "game/definitions/rows/TutorialDefinition.h"
#include "tutorial/actions/DragDropTutorialAction.h"
#include "tutorial/actions/ElementActions.h"
#include "tutorial/actions/FlowActions.h"
#include "tutorial/actions/RequestActions.h"
#include "tutorial/actions/ShowArrowTutorialAction.h"
#include "tutorial/triggers/TutorialTriggers.h"

namespace grellan {

namespace {

template <class Family, class... Kinds>
std::unique_ptr<Family> Create(const std::string& className)
{
    // The fold tries the kinds from left to right and stops at the first whose name matches, so
    // one object at most is built. The pointer stays null when none matches.
    std::unique_ptr<Family> made;
    ((TypeName<Kinds>() == className && (made = std::make_unique<Kinds>())) || ...);
    return made;
}

} // namespace

std::string TutorialTriggerFactory::ClassNameOf(const TutorialDefinition& row)
{
    // A row with the trigger "PopupOpen" gives "PopupOpenTutorialTrigger". The result must equal
    // the class name exactly, so renaming a trigger class also breaks the rows that use it.
    return row.Trigger + "TutorialTrigger";
}

std::unique_ptr<TutorialTrigger> TutorialTriggerFactory::CreateFromDefinition(const TutorialDefinition& row)
{
    // A new kind of trigger has to be added to this list, or its rows end in the error below even
    // though the class exists.
    auto trigger = Create<TutorialTrigger, ButtonClickedTutorialTrigger, CustomTriggerTutorialTrigger,
                          GameStartTutorialTrigger, JobCompletedTutorialTrigger, NewGameStartTutorialTrigger,
                          PlayerLevelUpTutorialTrigger, PopupCloseTutorialTrigger, PopupClosedTutorialTrigger,
                          PopupOpenTutorialTrigger, PopupOpenedTutorialTrigger, ProductionStartedTutorialTrigger,
                          ResourceChangedTutorialTrigger, VisualElementRenamedTutorialTrigger>(ClassNameOf(row));
    if (!trigger)
        throw Error("[{}] is unknown trigger", row.Trigger);
    return trigger;
}

std::unique_ptr<TutorialAction> TutorialActionFactory::CreateFromDefinition(const TutorialDefinition& row)
{
    // The same rule holds for actions: "ShowArrow" becomes "ShowArrowTutorialAction", which has to
    // be listed here.
    auto action =
        Create<TutorialAction, AddTriggerCountTutorialAction, ClosePopupTutorialAction, CustomTriggerTutorialAction,
               DisableGroupTutorialAction, DragDropTutorialAction, DragDropEndTutorialAction, EnableGroupTutorialAction,
               HideArrowTutorialAction, HideElementTutorialAction, HighlightElementTutorialAction,
               LockCameraTutorialAction, MoveCameraTutorialAction, MoveCameraToVisualElementTutorialAction,
               OpenPopupTutorialAction, PlayMusicTutorialAction, RunStartingAnimationTutorialAction,
               SetTriggerCountTutorialAction, ShowArrowTutorialAction, ShowElementTutorialAction,
               SmallTalkTutorialAction, StopMusicTutorialAction, TalkingCharacterTutorialAction>(row.Action +
                                                                                                 "TutorialAction");
    if (!action)
        throw Error("TutorialActionFactory failed to create TutorialAction with name: {}, id: {}", row.Action, row.Id);
    return action;
}

} // namespace grellan
