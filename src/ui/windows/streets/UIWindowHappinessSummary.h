#pragma once

#include "ui/framework/windows/UIWindowAnimatedWithClose.h"
#include "ui/windows/streets/HappinessSummaryStreet.h"

namespace grellan {

// How happy each street of the town is.
class UIWindowHappinessSummary : public UIWindowAnimatedWithClose {
    CLASS(UIWindowHappinessSummary, UIWindowAnimatedWithClose);

public:
    std::vector<Ref<HappinessSummaryStreet>> Streets;
    FIELDS(Streets);

private:
    void OnStarted() override;
    void Refresh();
};

} // namespace grellan
