/*
 * Groups a street's name, face, bar and gift under one CityPartId. The owning window calls
 * Refresh, which passes the street on to the parts and sets the lock state.
 */
#pragma once

#include "host/widgets/CanvasGroup.h"
#include "ui/windows/streets/HappinessSummaryLines.h"
#include "ui/windows/streets/UIGiftMilestone.h"

namespace grellan {

// One street of the summary. A tap on it leads to the orders.
class HappinessSummaryStreet : public UIBase {
    CLASS(HappinessSummaryStreet, UIBase);

public:
    // Also read by GiftMilestone, which finds this object as its UI parent.
    std::string CityPartId;
    Ref<Text> TextName;
    Ref<HappinessSummaryLine> Line;
    Ref<HappinessSummaryLineProgress> Progress;
    // Refresh shows one of these sets and hides the other.
    std::vector<Ref<SceneObject>> Unlocked, Locked;
    Ref<CanvasGroup> CanvasFade;
    Ref<UIGiftMilestone> GiftMilestone;
    Ref<Button> ButtonStreet;
    FIELDS(CityPartId, TextName, Line, Progress, Unlocked, Locked, CanvasFade, GiftMilestone, ButtonStreet);

    void Refresh();

private:
    void OnStarted() override { ButtonStreet->OnClick.Add(this, &Self::OnStreetClick); }
    void SetLocked();
    void SetUnlocked();
    void OnStreetClick();
};

} // namespace grellan
