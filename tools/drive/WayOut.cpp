/*
 * Leads from any screen back to the town by trying one thing per attempt until the camera follows
 * a drag. Take asks IsInTown and then either calls StepBack to leave what is in the way or Pan to
 * prove that the town reacts.
 */
#include "drive/WayOut.h"

#include "drive/Reports.h"
#include "drive/Targets.h"
#include "host/core/Lists.h"
#include "host/data/Json.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/scene/Scene.h"
#include "ui/framework/windows/UIWindow.h"

namespace grellan {

namespace {

// Enough for the comic, whose pages take their time.
constexpr int MostAttempts = 150;
constexpr double SecondsBetweenAttempts = 0.6;

// Tried in this order, and the first one that is uncovered gets the tap.
constexpr std::array Exits = {"ButtonSkipAd", "ButtonKeep",    "ButtonInfoOk",   "ButtonCancel", "ButtonClose",
                              "ButtonBack",   "ButtonCollect", "ButtonContinue", "ButtonOkay",   "ButtonClaim"};
constexpr std::array HudButtons = {"ButtonBuildMenu", "ButtonJobList", "ButtonSettings"};
constexpr std::array<std::string_view, 3> PartsOfTheTown = {"UINavigation", "UIMainNavigation",
                                                            "UIWorldBuildingConstruction"};

std::optional<Vec2> Reach(std::string_view name)
{
    for (const auto& object : Targets::FindAll(name)) {
        if (const auto point = Targets::UncoveredPointOf(*object))
            return point;
    }
    return std::nullopt;
}

// Another place near the middle for each attempt, since a bubble may be in the way.
Vec2 SpotFor(int attempt)
{
    // Attempt 7 gives 7 % 5 = 2 and 7 % 3 = 1, so the spot is at 0.5 of the width and 0.6 of the
    // height. The spots repeat after 15 attempts.
    return Vec2(Screen::Size()) * (Vec2(0.3f, 0.5f) + 0.1f * Vec2(attempt % 5, attempt % 3));
}

} // namespace

bool WayOut::IsInTown()
{
    const auto isInTheWay = [](const Ref<UIWindow>& window) {
        return window->IsOpen() && !Contains(PartsOfTheTown, window->GetClass().name);
    };
    // No open window may be left except the town's own, and all the HUD buttons must be uncovered,
    // as something other than a window may still lie over them.
    return std::ranges::none_of(Scene::Root().GetComponentsInChildren<UIWindow>(), isInTheWay) &&
           std::ranges::all_of(HudButtons, [](const char* name) { return Reach(name).has_value(); });
}

void WayOut::Take()
{
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        // Asks again after the pan, since that gesture may itself have opened something.
        if (!IsInTown())
            StepBack(attempt);
        else if (Pan(attempt) && IsInTown())
            return;
        _driver.Wait(SecondsBetweenAttempts);
    }
    const Value screen = Reports::Screen();
    // Being in town here means that no pan moved the camera.
    throw Error("{} with the windows {} and the texts {}", IsInTown() ? "The camera is locked" : "There is no way out",
                PrintJson(screen["windows"]), PrintJson(screen["texts"]));
}

void WayOut::StepBack(int attempt)
{
    for (const char* name : Exits) {
        if (const auto point = Reach(name))
            return _finger.Tap(*point);
    }
    // What has no button goes at a tap on it, or when the player turns back to the town.
    if (attempt % 2 == 0)
        _finger.Tap(SpotFor(attempt));
    else
        Pan(attempt);
}

bool WayOut::Pan(int attempt)
{
    const Vec2 from = SpotFor(attempt);
    // Two attempts to the right, then two to the left, because a camera at the edge of the map may
    // follow only one way.
    const Vec2 stroke = Vec2(Screen::Size()) * Vec2(attempt % 4 < 2 ? 0.2f : -0.2f, 0);
    _finger.Press(from);
    // Taken after the press and compared before the release, so only movement during the drag
    // counts. There must be a main camera.
    const Vec3 before = Camera::Main()->Object().Position();
    _finger.MoveTo(from + stroke);
    const bool followed = glm::distance(before, Camera::Main()->Object().Position()) > 0.5f;
    _finger.Release();
    return followed;
}

} // namespace grellan
