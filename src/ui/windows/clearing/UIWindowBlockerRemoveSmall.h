#pragma once

#include "ui/windows/clearing/UIWindowClearingTool.h"

namespace grellan {

class Blocker;
class UIBlockerWorldInfo;

// Clears a secondary blocker with a tool, and sells those one at a time.
class UIWindowBlockerRemoveSmall : public UIWindowClearingTool {
    CLASS(UIWindowBlockerRemoveSmall, UIWindowClearingTool);

public:
    Ref<UIBlockerWorldInfo> WorldInfo;
    FIELDS(WorldInfo);

private:
    void OnStarted() override;
    void BeforeClose() override;
    void BlockerSelected(const Ref<Blocker>& blocker);

    void Refresh() override;
    void Remove(const Price& tools) override;
    void Buy(const Price& tools, const Price& gems) override;

    Ref<Blocker> _blocker;
};

} // namespace grellan
