/*
 * Builds one action for each tutorial row that has an id, sorts the actions into groups and keeps
 * the list of enabled groups in the save. Initialize adds the rows, enables the saved groups and
 * then raises a start event. Later calls change a group and its entry in the save together.
 */
#include "tutorial/TutorialManager.h"

#include "framework/App.h"
#include "framework/Log.h"
#include "framework/TutorialEvents.h"
#include "game/definitions/Definitions.h"
#include "game/definitions/DefinitionsData.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "tutorial/engine/TutorialFactories.h"

namespace grellan {

namespace {

std::vector<std::string>& EnabledGroups()
{
    return App::CurrentSaveData().TutorialSave.EnabledGroups;
}

// The auto parameter lets const and non-const callers share the lookup, with a result to match.
auto& GroupNamed(auto& groups, const std::string& name)
{
    const auto found = groups.find(name);
    if (found == groups.end())
        throw Error("No tutorial row has the group {}", name);
    return found->second;
}

} // namespace

void TutorialManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    const auto& rows = App::Definitions().GetDefinitions().Tutorials;
    // An empty table switches the tutorial off, but rows never switch on a manager that was set to
    // disabled.
    IsEnabled &= !rows.empty();
    if (IsEnabled) {
        for (const TutorialDefinition& row : rows) {
            if (!row.Id.empty())
                AddRow(row);
        }
        // Groups come into being as rows are added, so this must follow the loop; it precedes the
        // start event so that restored groups are enabled when it is raised.
        RestoreGroups();
        // The game counts as new while the first row's group is enabled in the save.
        const bool isNewGame = Contains(EnabledGroups(), rows.front().Group);
        (isNewGame ? TutorialEvents::NewGameStartEvent : TutorialEvents::GameStartEvent)();
    }
    onComplete();
}

void TutorialManager::AddRow(const TutorialDefinition& row)
{
    auto action = TutorialActionFactory::CreateFromDefinition(row);
    action->Init(*this, row, IsLogEnabled);
    // The map owns the action and the group gets a reference to it. For a repeated id the map
    // keeps the earlier action, and the error follows before any group is touched.
    const auto [entry, isNew] = _tutorialActions.try_emplace(row.Id, std::move(action));
    if (!isNew)
        throw Error("Two tutorial rows have the same key: {}", row.Id);
    _groups[row.Group].Add(*entry->second);
}

void TutorialManager::RestoreGroups()
{
    // A saved name without a group is logged and skipped, where GroupNamed would throw.
    for (const std::string& name : EnabledGroups()) {
        if (const auto group = _groups.find(name); group != _groups.end())
            group->second.Enable();
        else
            Log::Error("Player has enabled a tutorial group that is not in definitions: " + name);
    }
}

void TutorialManager::EnableGroup(const std::string& groupName)
{
    if (!IsEnabled)
        return;
    // Comes before the save is changed, so an unknown name throws and leaves no entry behind.
    GroupNamed(_groups, groupName).Enable();
    if (!Contains(EnabledGroups(), groupName))
        EnabledGroups().push_back(groupName);
}

void TutorialManager::DisableGroup(const std::string& groupName)
{
    if (!IsEnabled)
        return;
    GroupNamed(_groups, groupName).Disable();
    std::erase(EnabledGroups(), groupName);
}

bool TutorialManager::IsGroupEnabled(const std::string& groupName) const
{
    // While the manager is disabled this is false even for an unknown group, since the lookup that
    // throws is not reached.
    return IsEnabled && GroupNamed(_groups, groupName).IsEnabled;
}

TutorialAction* TutorialManager::GetAction(const std::string& id) const
{
    if (const auto found = _tutorialActions.find(id); found != _tutorialActions.end())
        return found->second.get();
    Log::Error("Missing tutorial action with id: " + id);
    return nullptr;
}

} // namespace grellan
