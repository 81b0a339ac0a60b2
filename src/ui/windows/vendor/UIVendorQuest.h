#pragma once

#include "framework/prices/EventResourceClaimed.h"
#include "game/economy/candy/CustomCandyRequirementData.h"
#include "host/widgets/Button.h"
#include "ui/widgets/prices/UIPrice.h"
#include "ui/widgets/prices/UIResourceRequirement.h"
#include "ui/windows/jobs/requests/UICustomCandyCondition.h"

namespace grellan {

struct VendorQuestSave;

// One of the vendor's quests. It takes the goods and pays; for a custom candy request it first has a candy chosen.
class UIVendorQuest : public VostrelUIBehaviour {
    CLASS(UIVendorQuest, VostrelUIBehaviour);

public:
    static constexpr char ConfirmAction[] = "vendor_quest_confirm";

    Ref<UICustomCandyCondition> CustomCandyCondition;
    std::vector<Ref<UIResourceRequirement>> Conditions;
    Ref<Button> ButtonConfirm;
    Ref<Text> ButtonConfirmText;
    Ref<SceneObject> CompletedOverlay;
    Ref<UIPrice> Reward;
    FIELDS(CustomCandyCondition, Conditions, ButtonConfirm, ButtonConfirmText, CompletedOverlay, Reward);

    void SetData(const std::shared_ptr<VendorQuestSave>& questSave);

private:
    void OnStarted() override { ButtonConfirm->OnClick.Add(this, &Self::OnConfirmClick); }

    void ShowConditions();
    void ShowChosenCandy();
    Price& FirstCondition() const;
    bool AwaitsChoice() const;

    void OnConfirmClick();
    void OnChooseClick();
    void OnCandyChosen(const std::string& candyId);
    void OnSendClick();
    std::shared_ptr<EventResourceClaimed> ClaimOf(const PriceList& prices);

    std::shared_ptr<VendorQuestSave> _questSave;
    CustomCandyRequirementData _customCandyRequirementData;
};

// A row of requirements, for other components to fill.
class UIVendorConditions : public Component {
    CLASS(UIVendorConditions, Component);

public:
    std::vector<Ref<UIResourceRequirement>> Conditions;
    FIELDS(Conditions);
};

} // namespace grellan
