#pragma once

#include "host/scene/Component.h"

namespace grellan {

class RectTransform;
class UICanvas;
class UIWindow;

// The base of windows and one-action buttons: it knows its way around the screen.
class UIBase : public Component {
    CLASS(UIBase, Component);

public:
    grellan::RectTransform& RectTransform() const;
    Ref<UICanvas> GetCanvas() const;

    // The nearest T on this object or above it.
    template <class T>
    Ref<T> GetUIParent() const
    {
        return GetComponentInParent<T>();
    }

    // The first of the screen's windows that is a T.
    template <class T>
    Ref<T> GetWindow() const
    {
        for (const auto& window : ScreenWindows()) {
            if (auto match = window.template As<T>())
                return match;
        }
        return {};
    }

    // Elements are references to objects or components; those that are not set are skipped.
    static void SetElementsState(const auto& elements, bool state)
    {
        for (const auto& element : elements) {
            if (element)
                ObjectOf(*element).SetActive(state);
        }
    }
    static void ShowElements(const auto& elements) { SetElementsState(elements, true); }
    static void HideElements(const auto& elements) { SetElementsState(elements, false); }

private:
    static SceneObject& ObjectOf(SceneObject& object) { return object; }
    static SceneObject& ObjectOf(const Component& component) { return component.Object(); }

    const std::vector<Ref<UIWindow>>& ScreenWindows() const;
};

} // namespace grellan
