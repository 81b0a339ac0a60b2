#pragma once

#include "framework/startup/AppExtension.h"
#include "tutorial/engine/TutorialActionGroup.h"

#include <map>

namespace grellan {

// Runs the rows of the Tutorials table, and saves which of their groups are enabled. See docs/tutorial.md.
class TutorialManager : public AppExtension {
    CLASS(TutorialManager, AppExtension);

public:
    bool IsEnabled = true;
    // Logs every action that runs.
    bool IsLogEnabled = false;
    FIELDS(IsEnabled, IsLogEnabled);

    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // These throw for a group that no row has.
    void EnableGroup(const std::string& groupName);
    void DisableGroup(const std::string& groupName);
    bool IsGroupEnabled(const std::string& groupName) const;

    // Null, with an error in the log, for an id that no row has.
    TutorialAction* GetAction(const std::string& id) const;

private:
    void AddRow(const TutorialDefinition& row);
    void RestoreGroups();

    std::map<std::string, std::unique_ptr<TutorialAction>> _tutorialActions;
    std::map<std::string, TutorialActionGroup> _groups;
};

} // namespace grellan
