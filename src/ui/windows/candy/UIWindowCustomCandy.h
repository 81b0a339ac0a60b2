/*
 * Holds the widgets and state of a window whose steps are themselves four nested animated windows.
 * A building and a candy record sit in two private fields, within reach of the handlers of every
 * step, so no step has to hand them to the next. Choices of an ingredient or a shape come in
 * through two public methods, while the button handlers and the moves between steps stay private.
 */
#pragma once

#include "game/economy/candy/CustomCandyData.h"
#include "host/widgets/Button.h"
#include "host/widgets/InputField.h"
#include "ui/framework/windows/UIWindowAnimated.h"
#include "ui/production/UIProductSlot.h"
#include "ui/production/UIProductSlotInfo.h"
#include "ui/windows/candy/UIItemCustomCandyShape.h"

namespace grellan {

// A forward declaration is enough here, since a shared_ptr member may name an incomplete type.
// Code that reads the building's fields needs the full definition.
struct BuildingData;

// Leads through the design of a candy: an introduction, three ingredients, a shape and a name.
class UIWindowCustomCandy : public UIWindowAnimated {
    CLASS(UIWindowCustomCandy, UIWindowAnimated);

public:
    Ref<Button> ButtonCreate, ButtonCloseFromCreate, ButtonConfirm, ButtonClear;
    Ref<grellan::RectTransform> ImageSharedBackground;
    Ref<UIWindowAnimated> WindowIntro, WindowIngredients, WindowShape, WindowConfirm;
    Ref<SceneObject> WrapperIngredients;
    Ref<UIProductSlot> ItemIngredientTemplate;
    // The type is qualified because the member bears the same name, which would otherwise change
    // what ScrollRect means inside the class.
    Ref<grellan::ScrollRect> ScrollRect;
    // Fills the card while the pot mixes.
    Ref<SceneObject> MixingNote;
    Ref<SceneObject> WrapperShapes;
    Ref<UIItemCustomCandyShape> ItemShapeTemplate;
    Ref<UIProductSlotInfo> FinalRecipeInfo;
    Ref<Text> TextName;
    Ref<InputField> TextInput;
    FIELDS(ButtonCreate, ButtonCloseFromCreate, ButtonConfirm, ButtonClear, ImageSharedBackground, WindowIntro,
           WindowIngredients, WindowShape, WindowConfirm, WrapperIngredients, ItemIngredientTemplate, ScrollRect,
           MixingNote, WrapperShapes, ItemShapeTemplate, FinalRecipeInfo, TextName, TextInput);

    void OnIngredientSelected(const Ref<UIProductSlot>& slot);
    void SelectShape(int index);

private:
    void OnStarted() override;
    // Each opening goes through Reset first, so whatever it puts back cannot carry over from an
    // earlier visit.
    void BeforeOpen() override { Reset(); }
    void BeforeClose() override;

    void OnOpenCustomCandy(const std::shared_ptr<BuildingData>& building);
    void Reset();
    void SetBackgroundHeight(float height);

    void OnCreateClick();
    void OnCloseCreateClick();
    void OnClearClick();
    void UpdateIngredients();

    void OnCustomCandyAllIngredientsReady();
    void OpenShapes();
    void OnConfirmCandyClick();

    std::shared_ptr<BuildingData> _building;
    // Held by value, so it lives as long as the window and needs the full type included above.
    CustomCandyData _candy;
};

} // namespace grellan
