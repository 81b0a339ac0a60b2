#pragma once

#include "host/scene/SceneObject.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"

namespace grellan {

// Short ways to switch and wire canvas elements of any kind.
struct UIComponentExtensions {
    static void ConditionalActivate(Component& element, bool active) { element.Object().SetActive(active); }
    static void Activate(Component& element) { ConditionalActivate(element, true); }
    static void Deactivate(Component& element) { ConditionalActivate(element, false); }
    static void SetFillAmountToZero(Image& image) { image.SetFillAmount(0); }
    static void AddListener(Button& button, Callback<> callback) { button.OnClick.Add(std::move(callback)); }
};

} // namespace grellan
