#pragma once

#include "tutorial/engine/TutorialAction.h"

namespace grellan {

// The actions that steer the tutorial itself. Each comment lists the parameters.

// Group; custom trigger, which the rows just enabled already hear.
class EnableGroupTutorialAction : public TutorialAction {
    void ParseParameters() override;
    void Execute() override;

    std::string _groupName;
    std::string _customTrigger;
};

// Group.
class DisableGroupTutorialAction : public TutorialAction {
    void ParseParameters() override { _groupName = GetNextString(); }
    void Execute() override;

    std::string _groupName;
};

// Row id; count.
class TriggerCountTutorialAction : public TutorialAction {
    void ParseParameters() override;
    void Execute() override;
    virtual void Change(TutorialAction& row, int count) = 0;

    std::string _id;
    int _count = 0;
};

class AddTriggerCountTutorialAction : public TriggerCountTutorialAction {
    void Change(TutorialAction& row, int count) override { row.AddTriggerCount(count); }
};

class SetTriggerCountTutorialAction : public TriggerCountTutorialAction {
    void Change(TutorialAction& row, int count) override { row.SetTriggerCount(count); }
};

} // namespace grellan
