/*
 * Builds a canvas with a default window and two others, then opens and closes them by direct call
 * and by game event. After each step the tests read which windows are open. The second test also
 * collects events and callbacks in one string, so that their order is checked along with their
 * number.
 */
#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"
#include "support/HostTest.h"
#include "ui/framework/UIFrameworkClasses.h"
#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

namespace {

class WindowTest : public HostTest {
protected:
    WindowTest()
    {
        RegisterUIFrameworkClasses();
        screen = Build(R"(
            Canvas:
            UICanvas:
            UIWindowFocusManager: {DefaultWindow: Hud}
            /Hud: {UIWindowAnimated: {uiObject: Content}, /Content: {RectTransform: {}}}
            /Shop: {Use: UI/Pieces/Dialog, UIWindowAnimated: {Style: Window}, UIShowHideEventSender: {NameOverride: Store}}
            /Oven: {Use: UI/Pieces/Sheet, UIWindowAnimated: {Style: Window}}
        )");
        Frames();
    }

    Ref<UIWindowAnimated> Window(std::string_view name) const
    {
        return screen->Find(name)->GetComponent<UIWindowAnimated>();
    }

    // Runs the host first so that slides started by the last step can end. Names are joined
    // without a separator, so a result of "Hud" also proves that no other window is open.
    std::string OpenWindows()
    {
        Run(1);
        std::string names;
        for (const auto& window : screen->GetComponentsInChildren<UIWindow>())
            names += window->IsOpen() ? window->Object().Name() : "";
        return names;
    }

    // Events and callbacks write to the same story, so one comparison covers them all.
    void Note(Event<const std::string&>& event, const std::string& what)
    {
        event.Add(this, [this, what](const std::string& name) { story += what + ' ' + name + ", "; });
    }

    Ref<SceneObject> screen;
    std::string story;
};

TEST_F(WindowTest, OneExclusiveWindowAtATimeTakesTheScreenFromTheDefaultOne)
{
    EXPECT_EQ(OpenWindows(), "Hud");
    Window("Oven")->Open();
    EXPECT_EQ(OpenWindows(), "Oven");
    TutorialEvents::PopupOpenRequested("Store", {});
    EXPECT_EQ(OpenWindows(), "Shop");
    // Deselecting leaves Shop open, whereas the camera drag below sends Oven away and brings Hud
    // back.
    GameEvents::SelectedNothing();
    EXPECT_EQ(OpenWindows(), "Shop");
    Window("Shop")->Close();
    EXPECT_EQ(OpenWindows(), "Hud");

    GameEvents::FullScreenOpen({});
    EXPECT_EQ(OpenWindows(), "");
    GameEvents::OpenDefaultWindow();
    Window("Oven")->Open();
    GameEvents::CameraDragStarted();
    EXPECT_EQ(OpenWindows(), "Hud");
}

TEST_F(WindowTest, AnInterruptedSlideNeverReportsItsEnd)
{
    Note(GameEvents::WindowShowStart, "showing");
    Note(GameEvents::WindowShowEnd, "shown");
    Note(GameEvents::WindowHideStart, "hiding");
    Note(GameEvents::WindowHideEnd, "hidden");
    const auto shop = Window("Shop");
    // Fails the test if it is ever called: each action given it is either without effect or cut
    // short.
    const Callback<> never(this, [] { FAIL(); });

    // Shop is still closed here, so this adds nothing to the story, and neither does the second
    // Open below.
    shop->Close(never);
    shop->Open(never);
    shop->Open(never);
    Frames(3);
    shop->Close(never);
    Frames(3);
    shop->Open({this, [this] { story += "done, "; }});
    EXPECT_EQ(OpenWindows(), "Shop");
    EXPECT_EQ(story, "showing Store, hiding Store, showing Store, done, shown Store, ");
    EXPECT_EQ(shop->uiObject->LocalPosition(), Vec3(0));
    EXPECT_TRUE(screen->Find("Shop/Backdrop")->IsActive());
}

} // namespace

} // namespace grellan
