#pragma once

#include "host/animation/Animator.h"
#include "world/streets/bubbles/UICharacterWorldInfo.h"

namespace grellan {

// Says that a character has an order, whether it can be delivered, and how they feel.
class UIJobWorldInfo : public UICharacterWorldInfo {
    CLASS(UIJobWorldInfo, UICharacterWorldInfo);

public:
    // Markers, switched by their "IsActive"
    Ref<Animator> AnimatorMilestone, AnimatorDoable, AnimatorNew;
    // By mood
    std::vector<Ref<Animator>> AnimatorEmoticons;
    FIELDS(AnimatorMilestone, AnimatorDoable, AnimatorNew, AnimatorEmoticons);

    // For the heart job's bubble, with which it takes turns.
    void PublicRefresh() { Refresh(); }

private:
    void Refresh() override;
    void RegisterEvents() override;
    void RefreshVisual();
    bool JobReachesMilestone() const;
};

} // namespace grellan
