#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/scene/ISelectable.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/save/SaveData.h"
#include "game/save/records/BuildingData.h"
#include "host/physics/Collider.h"
#include "host/platform/Screen.h"
#include "host/scene/Scene.h"
#include "host/widgets/Button.h"
#include "host/widgets/ScrollRect.h"
#include "host/widgets/Text.h"
#include "host/widgets/Widgets.h"
#include "support/GameTest.h"
#include "support/Sight.h"
#include "ui/framework/UICanvas.h"
#include "ui/hud/navigation/UIBuildingsList.h"

#include <set>

namespace grellan {
namespace {

// In pixels, on the smallest screen the game is made for: half of what the windows are designed with.
constexpr Int2 SmallPhone{540, 960};
constexpr float SmallestTarget = 40;
constexpr float SmallestLetters = 16;
// Layout rounds to fractions of a pixel.
constexpr float Slack = 0.5f;

// Opens every window of the shipped screen at the last level, as the player would where there is a way, and notes
// what a finger could not hit or an eye not read.
class ReachTest : public GameTest, public testing::WithParamInterface<Int2> {
protected:
    ReachTest()
    {
        Play("wait 0.5");
        App::CurrentSaveData().PlayerSave.Level = 25;
        App::PlayerUnlockBehaviour().Refresh();
        // One decoration at its limit, which its list shows with the reason it cannot be had again.
        App::CurrentSaveData().Buildings.emplace_back(std::make_shared<BuildingData>())->BuildingSave = {
            .DefId = "Deco_Carousel", .Position = {20, 0, 20}, .Rotation = {1, 0, 0, 0}};
        // A factory and a spent tree, whose windows are then opened by a tap on them.
        App::CurrentSaveData().Buildings.emplace_back(std::make_shared<BuildingData>())->BuildingSave = {
            .DefId = "Factory_Lollipop", .Position = {20, 0, 3}, .Rotation = {1, 0, 0, 0}, .Level = 1};
        App::CurrentSaveData().Buildings.emplace_back(std::make_shared<BuildingData>())->BuildingSave = {
            .DefId = "Tree", .Position = {22.5f, 0, 8.5f}, .Rotation = {1, 0, 0, 0}, .BuildRewardClaimed = true};
        Play("restart 0");
        Screen::Resize(GetParam());
        Play("wait 1");
        windows = Scene::FindComponent<UICanvas>()->Windows;
    }

    void Visit()
    {
        // The heads-up display first, since it steps aside for the others.
        Look([] {}, true);
        std::set<std::string> tapped;
        for (const auto& sight : Scene::Root().GetComponentsInChildren<ISelectable>()) {
            const SceneObject& object = dynamic_cast<Component&>(*sight).Object();
            if (object.GetComponentInChildren<Collider>() && tapped.insert(object.Name()).second)
                Look([&] { sight->Select(); });
        }
        // The rest need no subject, or are given theirs in ways that a window opened alone stands for.
        for (const auto& window : windows) {
            if (!seen.contains(window->Object().Name()) && !window->DefaultState)
                Look([&] { window->Open(); });
        }
        // The build list is one window for three lists of items, and for the factories once none is left to build.
        for (const char* category : {"Building", "Ecolab", "Decoration"})
            LookAtList(category);
        float x = 8;
        for (const auto& building : App::Definitions().GetDefinitions().Buildings) {
            if (building.UiList == Constants::CategoryBuilding && GameEvents::IsBuildingLimitOk(building))
                BuildingData::CreateNewBuilding(building, {x += 4, 0, 30}, NoRotation);
        }
        LookAtList(Constants::CategoryBuilding);
    }

    std::vector<std::string> faults;
    std::set<std::string> seen;

private:
    void LookAtList(const std::string& category)
    {
        auto& list = *Scene::FindComponent<UIBuildingsList>();
        seen.erase(list.Object().Name());
        Look([&] {
            list.ShowCategory(category);
            Play("wait 3");
        });
    }

    void Look(const std::function<void()>& open, bool byDefault = false)
    {
        if (Opens(open)) {
            for (const auto& window : windows) {
                if (window->IsOpen() && window->DefaultState == byDefault &&
                    seen.insert(window->Object().Name()).second)
                    Inspect(window->Object());
            }
        }
        for (const auto& window : windows) {
            if (window->IsOpen() && !window->DefaultState)
                window->Close();
        }
        Play("wait 1");
    }

    // False for a window that cannot open without a subject, which the game never shows either.
    bool Opens(const std::function<void()>& open)
    {
        try {
            open();
            Play("wait 1.5");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    void Inspect(SceneObject& window)
    {
        const Rect screen{{0, 0}, Vec2(Screen::Size())};
        const bool small = Screen::Size() == SmallPhone;
        for (const auto& button : window.GetComponentsInChildren<Button>()) {
            const Rect shown = button->Frame().ScreenRect();
            if (!button->IsInteractable() || shown.Width() * shown.Height() <= 0)
                continue;
            if (small && std::min(shown.Width(), shown.Height()) < SmallestTarget - Slack)
                Note(*button, fmt::format("a target of {:.0f}x{:.0f}", shown.Width(), shown.Height()));
            // A catcher of taps may be larger than the screen, and a page may wait wholly outside it.
            const bool clipped = Overlap(shown, screen) && !Within(shown, screen) && !Within(screen, shown);
            if (clipped && !button->Object().GetComponentInParent<ScrollRect>())
                Note(*button, fmt::format("off the screen at {:.0f},{:.0f} {:.0f},{:.0f}", shown.min.x, shown.min.y,
                                          shown.max.x, shown.max.y));
        }
        for (const auto& text : window.GetComponentsInChildren<Text>()) {
            const RectTransform& frame = text->Frame();
            const float pixels = text->ShownSize() * frame.ScreenRect().Height() / std::max(frame.Size().y, 1.0f);
            // Scaled down to nothing, it is hidden.
            if (small && !text->ShownText().empty() && pixels > 1 && pixels < SmallestLetters - Slack)
                Note(*text, fmt::format("\"{}\" at {:.1f} px", text->ShownText(), pixels));
        }
        InspectCover(window);
    }

    // Each scrolling list is read from end to end, half a view at a time, as an eye would.
    void InspectCover(SceneObject& window)
    {
        InspectCoverNow(window);
        for (const auto& list : window.GetComponentsInChildren<ScrollRect>()) {
            const float start = list->Offset();
            const Vec2 view = list->Frame().Size();
            for (float offset = 0; offset < list->Range() + Slack;
                 offset += std::max(std::min(view.x, view.y) / 2, 1.0f)) {
                list->ScrollTo(offset);
                InspectCoverNow(window);
            }
            list->ScrollTo(start);
        }
    }

    // A text of the window that another text, or a picture, is drawn over, wherever in the screen that one is.
    void InspectCoverNow(const SceneObject& window)
    {
        const auto drawn = Widgets::InPaintOrder();
        for (auto below = drawn.begin(); below != drawn.end(); ++below) {
            const auto* text = dynamic_cast<const Text*>(below->Graphic.Get());
            if (!text || text->ShownText().empty() || !text->Object().IsWithin(window))
                continue;
            // A list cuts what it scrolls past its edges; nothing else may.
            if (!text->Object().GetComponentInParent<ScrollRect>() && Sight::IsCut(*below))
                Note(*text, fmt::format("\"{}\" is cut off", text->ShownText()));
            for (auto above = below + 1; above != drawn.end(); ++above) {
                const auto* other = dynamic_cast<const Text*>(above->Graphic.Get());
                if ((!other && above->Alpha < Sight::SeeThrough) || !Sight::Meet(*below, *above))
                    continue;
                Note(*text, other ? fmt::format("\"{}\" lies under the text \"{}\" of {}", text->ShownText(),
                                                other->ShownText(), other->Object().Path())
                                  : fmt::format("\"{}\" lies under the picture {}", text->ShownText(),
                                                above->Graphic->Object().Path()));
            }
        }
    }

    static bool Overlap(const Rect& one, const Rect& other)
    {
        return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
    }

    static bool Within(const Rect& inner, const Rect& outer)
    {
        return inner.min.x >= outer.min.x - Slack && inner.min.y >= outer.min.y - Slack &&
               inner.max.x <= outer.max.x + Slack && inner.max.y <= outer.max.y + Slack;
    }

    void Note(const Component& what, const std::string& fault)
    {
        auto noted = fmt::format("{} at {}x{}: {}", what.Object().Path(), Screen::Width(), Screen::Height(), fault);
        if (std::ranges::find(faults, noted) == faults.end())
            faults.push_back(std::move(noted));
    }

    std::vector<Ref<UIWindow>> windows;
};

TEST_P(ReachTest, EveryButtonIsOnTheScreenAndBigEnoughAndEveryLetterReadableAndUncovered)
{
    Visit();
    EXPECT_GT(seen.size(), 40u);
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, ReachTest, testing::Values(SmallPhone, Int2{1080, 2400}, Int2{1280, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace grellan
