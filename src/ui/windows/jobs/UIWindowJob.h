#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "ui/framework/windows/UIWindowAnimated.h"
#include "ui/widgets/prices/UIPrice.h"
#include "ui/widgets/prices/UIResourceRequirement.h"
#include "ui/windows/jobs/UICharacters.h"
#include "ui/windows/jobs/UIJobListResetButton.h"
#include "ui/windows/jobs/UIJobProgress.h"
#include "ui/windows/jobs/requests/UICustomCandyCondition.h"

namespace grellan {

inline constexpr char NoJobMessage[] = "No job now, come back later";

enum class JobWindowVisualStyle { None, Job, Milestone, Locked };

// Where a character's order is delivered and their milestones are collected.
class UIWindowJob : public UIWindowAnimated {
    CLASS(UIWindowJob, UIWindowAnimated);

public:
    // Any of the three may be left out.
    Ref<Button> ButtonCloseFullScreen, ButtonClose, ButtonClose2;
    Ref<Button> ButtonSend, ButtonChoose, ButtonCollect;
    Ref<UIJobListResetButton> ButtonReset;
    Ref<SceneObject> RewardsContainer;
    Ref<Image> ConditionsContainer;
    // For a regular job, and for a one-time job
    std::vector<Color> ConditionBackgroundColors;
    Ref<Text> NameText, InfoText, UnlockText, NoJobText, TextOrder;
    Ref<UIWindowAnimated> UnlockContainer, JobContainer, CompletedContainer;
    Ref<UICustomCandyCondition> CustomCandyCondition;
    Ref<UIJobProgress> Progress;
    Ref<SceneObject> ProgressBarContainer, FillerJobContainer;
    Ref<UICharacters> Characters;
    FIELDS(ButtonCloseFullScreen, ButtonClose, ButtonClose2, ButtonSend, ButtonChoose, ButtonCollect, ButtonReset,
           RewardsContainer, ConditionsContainer, ConditionBackgroundColors, NameText, InfoText, UnlockText, NoJobText,
           TextOrder, UnlockContainer, JobContainer, CompletedContainer, CustomCandyCondition, Progress,
           ProgressBarContainer, FillerJobContainer, Characters);

    // Leaves the factory's visitor to the heart job's window.
    void CityCharacterSelected(const Ref<CityCharacter>& character);

private:
    // A job between its sending and its pay, by when its character already has the next.
    struct SentJob {
        std::string characterId;
        std::vector<Price> rewards;
    };

    void OnCreated() override;
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override;
    void CloseOnCameraMove();
    void OnJobReset();
    void OnResourceChanged();

    // Showing
    void UpdateVisual(bool instant);
    void UpdateVisualAnimated() { UpdateVisual(false); }
    JobWindowVisualStyle Style() const;
    void ShowInfoLine();
    void ShowJob();
    void ShowConditions(const std::vector<Price>& conditions);
    void UpdateRewards(const std::vector<Price>& rewards);
    void SetSendReady(bool ready);

    // Custom candy
    void SetCustomCandyRequest(const Price& condition);
    void SelectCustomCandy(const std::string& resource);

    // Sending and collecting
    void OnSendClick();
    std::vector<Price> Requirement() const;
    void Spend(const std::vector<Price>& requirement);
    void Deliver();
    void PunchConditions();
    void FinishSending();
    void ClaimRewards();
    void CollectMilestoneReward();

    std::vector<Ref<UIResourceRequirement>> _conditions;
    std::vector<Ref<UIPrice>> _rewards, _rewardsCompleted;
    Ref<CityCharacter> _selectedCityCharacter;
    // The candy chosen for the job on show
    std::optional<std::string> _resourceOverride;
    std::optional<SentJob> _sent;
};

} // namespace grellan
