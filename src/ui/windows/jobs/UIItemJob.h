/*
 * Declares the job list row, whose public fields are its scene references and whose private
 * methods build the display from them. CharacterId has to be set before UpdateVisual is called,
 * since that call resolves it to the character that the other methods read.
 */
#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/prices/UIPrice.h"
#include "ui/widgets/prices/UIResourceRequirement.h"
#include "ui/windows/jobs/UIJobListResetButton.h"

namespace grellan {

struct JobSave;

// One character's row of the job list.
class UIItemJob : public UIBase {
    CLASS(UIItemJob, UIBase);

public:
    // While this is empty, UpdateVisual leaves the row untouched.
    std::string CharacterId;
    // Reset destroys the children of both containers, so nothing permanent may be placed in them.
    Ref<SceneObject> ItemConditionContainer, ItemRewardContainer;
    Ref<UIResourceRequirement> ItemCondition;
    Ref<SceneObject> ItemConditionHeartCountdown;
    Ref<UIPrice> ItemReward;
    Ref<Image> ImageConditionBackground;
    // By JobKind
    std::vector<Color> ConditionBackgroundColors;
    Ref<Image> CharacterImage, ImageSmile;
    Ref<Button> CharacterButton;
    // By mood
    std::vector<std::shared_ptr<Sprite>> ImageSmiles;
    Ref<SceneObject> Lock, ImageCheckmark;
    std::shared_ptr<Sprite> IconCustomCandy;
    // Says why there is no order to show.
    Ref<Text> TextLocked;
    Ref<CanvasGroup> ItemCanvasGroup;
    Ref<UIJobListResetButton> ResetButton;
    FIELDS(CharacterId, ItemConditionContainer, ItemRewardContainer, ItemCondition, ItemConditionHeartCountdown,
           ItemReward, ImageConditionBackground, ConditionBackgroundColors, CharacterImage, ImageSmile, CharacterButton,
           ImageSmiles, Lock, ImageCheckmark, IconCustomCandy, TextLocked, ItemCanvasGroup, ResetButton);

    void UpdateVisual();

private:
    // The values index ConditionBackgroundColors, so reordering them changes which colour each
    // kind gets.
    enum class JobKind { OneTime, Regular, Heart };

    void OnCreated() override;
    void Reset();
    void SetLocked();
    void ShowNote(const std::string& note);
    void ShowJob(const JobSave& job, JobKind kind);
    void InstantiateConditions(const std::vector<Price>& conditions);
    void InstantiateRewards(const std::vector<Price>& rewards);
    void Refresh();
    void OnCharacterIconClicked();

    // Null until UpdateVisual has run with an id; Refresh allows for that, while the other methods
    // expect it to be set.
    Ref<CityCharacter> _cityCharacter;
};

} // namespace grellan
