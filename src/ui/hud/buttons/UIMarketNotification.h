#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/animation/Animator.h"

namespace grellan {

// Marks the market's button until the player has seen its new goods.
class UIMarketNotification : public VostrelUIBehaviour {
    CLASS(UIMarketNotification, VostrelUIBehaviour);

public:
    Ref<Animator> NotificationAnimator;
    FIELDS(NotificationAnimator);

private:
    static constexpr char IsActive[] = "IsActive";

    void RegisterEvents() override;
    void OnLoadingCompleted() override;
    void Mark(bool marked) { NotificationAnimator->SetBool(IsActive, marked); }
};

} // namespace grellan
