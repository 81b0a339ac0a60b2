/*
 * Turns what a script names into objects and points on the screen. Locate takes a pixel as it is
 * and sends everything else through Find, which picks one match from FindAll. PointOf then
 * measures objects on a canvas through ShownWidgets and all others through the main camera.
 */
#include "drive/Targets.h"

#include "drive/ShownWidgets.h"
#include "framework/scene/VisualElement.h"
#include "host/core/Lists.h"
#include "host/core/Strings.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Scene.h"
#include "host/widgets/Widgets.h"

namespace grellan::Targets {

namespace {

std::optional<Vec2> OnScreen(Vec2 point)
{
    // The extra pixel keeps the far edges inside: "120,0" becomes a y equal to the screen's
    // height.
    return Rect{{}, Screen::Size() + 1}.Contains(point) ? std::optional(point) : std::nullopt;
}

// Turns "120,400" into (120, 560) on a screen 960 high. Anything but two numbers gives nothing and
// is then looked up as a name.
std::optional<Vec2> ParsePixel(std::string_view target)
{
    const auto parts = Split(target, ',');
    const auto x = ParseNumber<float>(parts.front()), y = ParseNumber<float>(parts.back());
    if (parts.size() != 2 || !x || !y)
        return std::nullopt;
    return Vec2(*x, static_cast<float>(Screen::Height()) - *y);
}

// Where a player would aim: at the middle of what the object shows, or at the object when it shows nothing.
Vec3 MiddleOf(SceneObject& object)
{
    Bounds shown;
    for (const auto& renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        shown.Include(renderer->WorldBounds().min);
        shown.Include(renderer->WorldBounds().max);
    }
    return shown.IsEmpty() ? object.Position() : shown.Center();
}

} // namespace

Ref<SceneObject> Find(std::string_view target)
{
    const auto mark = target.rfind('#');
    // Without a mark the first match is meant. A number that can't be read becomes 0, which the
    // check below refuses along with numbers beyond the last match.
    const int number = mark == std::string_view::npos ? 1 : ParseNumber<int>(target.substr(mark + 1)).value_or(0);
    const auto matches = FindAll(target.substr(0, mark));
    if (number < 1 || number > Count(matches))
        throw Error("There is no active \"{}\"", target);
    return matches[number - 1];
}

Vec2 Locate(std::string_view target)
{
    const auto pixel = ParsePixel(target);
    if (const auto point = pixel ? OnScreen(*pixel) : PointOf(*Find(target)))
        return *point;
    throw Error("\"{}\" is off screen", target);
}

// Tutorial names come before names and paths, and this order is what "#2" counts in. An object
// found both ways is listed once, so it takes up only one number.
std::vector<Ref<SceneObject>> FindAll(std::string_view name)
{
    std::vector<Ref<SceneObject>> matches;
    const auto add = [&](SceneObject& object) {
        if (object.IsActive() && !object.IsDoomed() && !Contains(matches, &object))
            matches.emplace_back(&object);
    };
    for (const auto& element : VisualElement::GetAll(std::string(name)))
        add(element->Object());
    Scene::Root().Visit(Include::ActiveOnly, [&](SceneObject& object) {
        if (object.MatchesPath(name))
            add(object);
    });
    return matches;
}

std::optional<Vec2> PointOf(SceneObject& object)
{
    if (ShownWidgets::IsOnCanvas(object))
        return ShownWidgets::PointOf(object);
    const auto camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Vec3 point = camera->WorldToScreenPoint(MiddleOf(object));
    // A point behind the camera can still project onto the screen, so the depth must be positive.
    return point.z > 0 ? OnScreen(point) : std::nullopt;
}

std::optional<Vec2> UncoveredPointOf(SceneObject& object)
{
    const auto point = PointOf(object);
    const auto cover = point ? Widgets::TopmostAt(*point) : nullptr;
    // A part of the object itself, such as the label on a button, does not count as cover. Without
    // a point there is no cover either, and the empty point is returned.
    return !cover || cover->IsWithin(object) ? point : std::nullopt;
}

} // namespace grellan::Targets
