#include "framework/App.h"
#include "framework/scene/ISelectable.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/save/SaveData.h"
#include "host/physics/Collider.h"
#include "host/platform/Screen.h"
#include "host/scene/Scene.h"
#include "host/widgets/Button.h"
#include "host/widgets/ScrollRect.h"
#include "host/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/framework/UICanvas.h"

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
    }

    std::vector<std::string> faults;
    std::set<std::string> seen;

private:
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
        faults.push_back(
            fmt::format("{} at {}x{}: {}", what.Object().Path(), Screen::Width(), Screen::Height(), fault));
    }

    std::vector<Ref<UIWindow>> windows;
};

TEST_P(ReachTest, EveryButtonIsOnTheScreenAndBigEnoughAndEveryLetterReadable)
{
    Visit();
    EXPECT_GT(seen.size(), 40u);
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, ReachTest, testing::Values(SmallPhone, Int2{1080, 2400}, Int2{1280, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace grellan
