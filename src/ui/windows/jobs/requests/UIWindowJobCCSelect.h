#pragma once

#include "game/economy/candy/CustomCandyRequirementData.h"
#include "host/widgets/Button.h"
#include "ui/framework/windows/UIWindowAnimated.h"
#include "ui/widgets/prices/UIResourceRequirement.h"

namespace grellan {

// Lets the player pick the candy that answers a request, or sends them off to make one.
class UIWindowJobCCSelect : public UIWindowAnimated {
    CLASS(UIWindowJobCCSelect, UIWindowAnimated);

public:
    using ChoiceCallback = Callback<void(const std::string& resource)>;

    Ref<SceneObject> WrapperNoRecipe, WrapperItems;
    Ref<UIResourceRequirement> ItemTemplate;
    Ref<Button> ButtonCreateNew;
    FIELDS(WrapperNoRecipe, WrapperItems, ItemTemplate, ButtonCreateNew);

    // The callback hears only of a candy that is in stock.
    void OpenWithResource(const CustomCandyRequirementData& candy, ChoiceCallback callback);
    void SelectCustomCandy(const std::string& resource);

private:
    void OnStarted() override { ButtonCreateNew->OnClick.Add(this, &Self::OnCreateClick); }
    void OnCreateClick();
    void DestroyItems();

    CustomCandyRequirementData _candy;
    ChoiceCallback _callbackWithSelectedResource;
};

// A candy of that window.
class UICCResourceRequirement : public UIResourceRequirement {
    CLASS(UICCResourceRequirement, UIResourceRequirement);

public:
    Ref<Button> ButtonAction;
    FIELDS(ButtonAction);

private:
    void OnStarted() override { ButtonAction->OnClick.Add(this, &Self::OnAction); }
    void OnAction() { GetComponentInParent<UIWindowJobCCSelect>()->SelectCustomCandy(ResourceId); }
};

} // namespace grellan
