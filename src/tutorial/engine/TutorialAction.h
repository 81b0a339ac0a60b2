#pragma once

#include "tutorial/engine/TutorialTrigger.h"

namespace grellan {

// What a row does when its trigger fires.
class TutorialAction : public Tracked, public TutorialParameters {
public:
    virtual ~TutorialAction() = default;
    // Throws when the row is wrong. The row must outlive the action.
    void Init(grellan::TutorialManager& manager, const TutorialDefinition& row, bool isLogEnabled);

    void AddTriggerCount(int count) { SetTriggerCount(SaturatingAdd(_trigger->TriggerCount, count)); }
    void SetTriggerCount(int count) { _trigger->TriggerCount = count; }
    void SetDefaultTriggerCount() { SetTriggerCount(_trigger->TriggerCountDefault); }

protected:
    virtual void ParseParameters() = 0;
    virtual void Execute() = 0;

    grellan::TutorialManager& TutorialManager() const { return *_manager; }
    // Something to call that raises this custom trigger.
    Callback<> CustomTriggerCallback(std::string name);
    std::string GetLogString() const;

private:
    void ExecuteInternal();

    grellan::TutorialManager* _manager = nullptr;
    const TutorialDefinition* _row = nullptr;
    std::unique_ptr<TutorialTrigger> _trigger;
    bool _isLogEnabled = false;
};

} // namespace grellan
