/*
 * Keeps the widget references for a street's window together with one piece of state, the id of
 * the city part. OnCityPartSelected receives such an id, while UpdateVisual and the Show methods
 * take no arguments and so depend on what the window already holds.
 */
#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Slider.h"
#include "ui/framework/windows/UIWindowAnimated.h"
#include "ui/widgets/prices/UIPrice.h"

namespace grellan {

// A street's happiness, and the place to claim its milestones.
class UIWindowStreet : public UIWindowAnimated {
    CLASS(UIWindowStreet, UIWindowAnimated);

public:
    Ref<Text> StreetNameTextCompact, StreetNameText, RewardText, TextProgress;
    Ref<Button> ButtonCloseFullScreen, ButtonClose, ButtonClaim;
    Ref<Slider> SliderProgress;
    Ref<grellan::RectTransform> MilestoneContainer, Milestone2, Milestone3;
    float MilestoneWidth = 108;
    Ref<SceneObject> WrapperRewards, RewardItemsWrapper;
    Ref<UIPrice> ItemReward;
    Ref<VostrelUIBehaviour> PositionReward;
    Ref<SceneObject> WrapperCompactHeader, WrapperStretCompleted, WrapperStreetProgress;
    std::vector<Ref<SceneObject>> CharacterImageList;
    // Names each public member declared above, the plain float MilestoneWidth included, so a
    // widget added to the class belongs in this list too.
    FIELDS(StreetNameTextCompact, StreetNameText, RewardText, TextProgress, ButtonCloseFullScreen, ButtonClose,
           ButtonClaim, SliderProgress, MilestoneContainer, Milestone2, Milestone3, MilestoneWidth, WrapperRewards,
           RewardItemsWrapper, ItemReward, PositionReward, WrapperCompactHeader, WrapperStretCompleted,
           WrapperStreetProgress, CharacterImageList);

private:
    void OnStarted() override;
    // Any character picture left on by this visit goes off here, so the next opening, perhaps for
    // another street, starts with none showing.
    void BeforeClose() override { HideElements(CharacterImageList); }

    void OnCityPartSelected(const std::string& id);
    void UpdateVisual();
    void ShowStreet();
    void ShowProgress();
    void ShowNextMilestone();
    void OnClaimClick();

    // Has to outlast the OnCityPartSelected call, because the drawing methods get no id passed to
    // them.
    std::string _cityPartId;
};

} // namespace grellan
