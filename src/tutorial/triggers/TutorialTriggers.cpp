/*
 * Each Register reads the row's parameters in their fixed order and then subscribes with a handler
 * that calls Trigger on a match. Group, condition and count are checked only after that, in
 * Trigger.
 */
#include "tutorial/triggers/TutorialTriggers.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/economy/ResourcesManager.h"

namespace grellan {

void JobCompletedTutorialTrigger::Register()
{
    _character = GetNextString();
    _complete_count = GetNextInt();
    Listen(TutorialEvents::JobCompleted, [this](const std::string& character, int jobsCompleted) {
        if (character == _character && jobsCompleted == _complete_count)
            Trigger();
    });
}

void PlayerLevelUpTutorialTrigger::Register()
{
    _level = GetNextInt();
    Listen(TutorialEvents::PlayerLevelUp, [this](int level) {
        if (level == _level)
            Trigger();
    });
}

void ProductionStartedTutorialTrigger::Register()
{
    _resourceId = GetNextString();
    _amount = GetNextInt();
    Listen(GameEvents::ProductionStarted, [this](const std::string& product) {
        // The product is compared first, so other products leave the count alone. With an amount
        // of 3, the third start and every later one call Trigger.
        if (product == _resourceId && ++_alreadyStarted >= _amount)
            Trigger();
    });
}

void ResourceChangedTutorialTrigger::Register()
{
    _resourceId = GetNextString();
    _minValue = GetNextInt();
    Listen(GameEvents::ResourceChanged, [this](const std::string& resource) {
        // A fall counts too: with a minimum of 5, going from 8 to 6 calls Trigger.
        if (resource == _resourceId && App::Resources().GetResourceAmount(resource) >= _minValue)
            Trigger();
    });
}

void VisualElementRenamedTutorialTrigger::Register()
{
    _newName = GetNextString();
    Listen(TutorialEvents::VisualElementRenamedEvent, [this](const VisualElementRenamedEvent& renamed) {
        if (renamed.NewName == _newName)
            Trigger();
    });
}

} // namespace grellan
