/*
 * Finds the widgets that can be seen and where, for reports and for aiming. Buttons and Texts
 * share ForEachShown as their filter, and that relies on PointOf for the position.
 */
#include "drive/ShownWidgets.h"

#include "host/platform/Screen.h"
#include "host/scene/Scene.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasWalk.h"
#include "host/widgets/Text.h"
#include "host/widgets/Widgets.h"

namespace grellan::ShownWidgets {

namespace {

template <class T>
void ForEachShown(const auto& visit)
{
    // Skips widgets that are not live, are about to go, have no canvas above them, are out of
    // sight or are faded out.
    for (const auto& widget : Scene::Root().GetComponentsInChildren<T>()) {
        const SceneObject& object = widget->Object();
        if (!widget->IsLive() || object.IsDoomed() || !IsOnCanvas(object))
            continue;
        const auto point = PointOf(object);
        if (point && CanvasWalk::PlacementOf(object).Alpha > 0)
            visit(*widget, *point);
    }
}

} // namespace

bool IsOnCanvas(const SceneObject& object)
{
    return bool(object.GetComponentInParent<Canvas>());
}

std::optional<Vec2> PointOf(const SceneObject& object)
{
    // Settles the widgets before measuring, as the placement read next depends on their layout.
    Widgets::Settle();
    const Placement placement = CanvasWalk::PlacementOf(object);
    if (!placement.IsShown())
        return std::nullopt;
    const auto frame = object.GetComponent<RectTransform>();
    const auto shown = placement.InSight(frame ? frame->GetRect() : Rect());
    return shown ? std::optional(shown->Center()) : std::nullopt;
}

Value Buttons()
{
    Value buttons = Value::List();
    ForEachShown<Button>([&](const Button& button, Vec2 point) {
        buttons.Add(Value::Map({{"name", button.Object().Name()},
                                {"path", button.Object().Path()},
                                {"x", RoundToInt(point.x)},
                                {"y", Screen::Height() - RoundToInt(point.y)},
                                {"enabled", button.IsInteractable()}}));
    });
    return buttons;
}

Value Texts()
{
    Value texts = Value::List();
    ForEachShown<Text>([&](const Text& label, Vec2) {
        // A label's own alpha counts here in addition to that of its placement.
        if (label.Alpha() > 0 && !label.GetText().empty())
            texts.Add(label.ShownText());
    });
    return texts;
}

} // namespace grellan::ShownWidgets
