#pragma once

#include "host/scene/Component.h"

namespace grellan {

class Animator;

// The stage behind the custom candy window: ingredients drop in, are mixed, and the candy rises. It only follows
// events.
class CustomCandyPot : public Component {
    CLASS(CustomCandyPot, Component);

public:
    Ref<SceneObject> CameraPosition;
    // A place for each ingredient, with an animator of its own.
    std::vector<Ref<SceneObject>> ProductWrapper;
    Ref<SceneObject> FinishedProductWrapper;
    FIELDS(CameraPosition, ProductWrapper, FinishedProductWrapper);

private:
    void OnStarted() override;

    void FocusHere();
    void UnfocusHere();
    void OnReset() { Reset(false); }
    void Reset(bool instant);
    void DestroyIngredients();

    void CustomCandyIngredientSelected(const std::string& ingredient);
    void SelectIngredient(int slot, const std::string& ingredient);
    void StartMix();
    void OnCustomCandySelected(const std::string& building, int shape);

    // The pot's own, then those of the slots.
    std::vector<Ref<Animator>> _animators;
    std::vector<std::string> _ingredients;
};

} // namespace grellan
