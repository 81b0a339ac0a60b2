/*
 * Reads through the interactive comic book as a player would and checks which page and hint are
 * showing. A test opens the book by raising PopupOpenRequested, taps the middle of the screen, and
 * looks at the objects under ComicBook in the scene. The fixture counts the close events that
 * carry the book's name.
 */
#include "framework/TutorialEvents.h"
#include "host/render/Camera.h"
#include "host/scene/Scene.h"
#include "support/GameTest.h"

namespace grellan {
namespace {

const std::string BookName = "InteractiveComicBook3D";

class ComicBookTest : public GameTest {
protected:
    void SetUp() override
    {
        Play("wait 1");
        TutorialEvents::PopupCloseComplete.Add(this, [this](const std::string& name) { ends += name == BookName; });
    }

    static void Request(const std::string& name = BookName) { TutorialEvents::PopupOpenRequested(name, {}); }
    static bool Shows(const std::string& path) { return Scene::Root().Find("ComicBook/" + path)->IsActive(); }
    static bool ShowsHint() { return Shows("TapHint/Prompt"); }

    void ReadToTheEnd()
    {
        const int endsBefore = ends;
        for (const std::string screen : {"CandyWitchWithVillain", "CandyWitchHollowmere", "CandyWitchLeavingPhaseTwo",
                                         "ContractorsTalking", "ContractorsLookingAtPlayer"}) {
            SCOPED_TRACE(screen);
            // One second in, the page does not take taps yet. This one must neither turn the page
            // nor bring up the hint.
            Play("wait 1\ntap 270,480");
            EXPECT_FALSE(ShowsHint());
            Play("await screen.texts has Tap to continue");
            EXPECT_TRUE(Shows(screen + "/Page"));
            EXPECT_EQ(ends, endsBefore);
            Play("tap 270,480");
        }
        // The close event comes once, after the fifth screen and not before.
        EXPECT_EQ(ends, endsBefore + 1);
        EXPECT_FALSE(Shows("Book"));
    }

    int ends = 0;
};

TEST_F(ComicBookTest, TakesFiveTapsIgnoresEarlyOnesAndCanBeReadAgain)
{
    for (int reading = 0; reading < 2; ++reading) {
        Request();
        ReadToTheEnd();
        // The main camera must draw the default layer once the book is closed.
        EXPECT_TRUE(Camera::Main()->Layers.Contains(Layer()));
    }
}

TEST_F(ComicBookTest, IgnoresOtherWindowsAndASecondRequestWhileItRuns)
{
    Request("NoSuchWindow");
    EXPECT_FALSE(Shows("Book"));

    Request();
    Play("wait 6\ntap 270,480\nwait 6");
    Request();
    Play("wait 1");
    // The second request must not send the reader back to the first page.
    EXPECT_TRUE(Shows("CandyWitchHollowmere/Page"));
    EXPECT_FALSE(Shows("CandyWitchWithVillain/Page"));
}

TEST_F(ComicBookTest, RemindsAnIdleReaderOnceForEachPage)
{
    const auto hideHint = [] { Scene::Root().Find("ComicBook/TapHint/Prompt")->SetActive(false); };
    Request();
    for (int page = 0; page < 2; ++page) {
        Play("wait 14");
        // The hint has been up since the page began to take taps, so it is hidden by hand to make
        // its return visible. It is expected between 14.5 and 15.5 seconds.
        hideHint();
        Play("wait 0.5");
        EXPECT_FALSE(ShowsHint());
        Play("wait 1");
        EXPECT_TRUE(ShowsHint());
        hideHint();
        Play("wait 20");
        EXPECT_FALSE(ShowsHint());
        Play("tap 270,480");
    }
}

} // namespace
} // namespace grellan
