/*
 * Checks music from its text to its sound: notes parsed from a line, samples made from the shipped
 * clips, and a source playing against the test's clock. The tunes composed here share one frame,
 * with a beat of one second and a section played twice, from which the expected times follow.
 */
#include "host/audio/AudioSource.h"
#include "host/audio/Synthesiser.h"
#include "support/HostTest.h"

namespace grellan {
namespace {

class AudioTest : public HostTest {
protected:
    // Each call writes an asset under a new name, so no tune replaces an earlier one or is
    // mistaken for it.
    std::shared_ptr<AudioClip> Compose(const std::string& line)
    {
        const std::string path = fmt::format("Tune{}", ++_tunes);
        WriteAsset(path + ".yaml", "{Tempo: 60, BeatsPerBar: 2, Echo: 0, Tail: 1, Voices: {V: {}}, Form: [A, A], "
                                   "Sections: {A: {V: '" +
                                       line + "'}}}");
        return AssetStore::Load<AudioClip>(path);
    }

private:
    int _tunes = 0;
};

TEST_F(AudioTest, NotesGetTheirPitchAndTimeAndMistakesAreNamed)
{
    std::string notes;
    for (const auto& note : Compose("A4 r:0.5 C#4+Bb2")->notes)
        notes += fmt::format("{:.0f}@{} ", note.frequency, note.start);
    // A beat of A4 and half a beat of rest put both notes of the chord at 1.5; the second pass
    // adds 2 to each start.
    EXPECT_EQ(notes, "440@0 277@1.5 117@1.5 440@2 277@3.5 117@3.5 ");
    EXPECT_THAT([&] { Compose("A4 H4"); }, FailsWith("\"H4\" is not a note"));
    EXPECT_THAT([&] { Compose("A4 A4 | A4"); }, FailsWith("bar 2"));
}

TEST_F(AudioTest, TheShippedClipsNeitherClickNorClip)
{
    for (const std::string name : {"SugarWaltz", "MarketStroll", "CocoaLullaby", "Tap"}) {
        SCOPED_TRACE(name);
        const Samples samples = Synthesise(*AssetStore::Load<AudioClip>("Audio/" + name));
        int loudest = 0, steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            loudest = std::max(loudest, std::abs(samples[i]));
            // A large step between neighbouring samples is heard as a click, as is a clip that
            // starts or ends away from zero. With a peak of 6000, each step must stay below 2000.
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_THAT(loudest, testing::AllOf(testing::Gt(5000), testing::Lt(20000)));
        EXPECT_LT(steepest, loudest / 3);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
    }
}

TEST_F(AudioTest, PlayingFollowsTheClockWithoutADevice)
{
    const auto source = Build("AudioSource: {}")->GetComponent<AudioSource>();
    source->SetClip(Compose("A4"));
    source->Play();
    // One beat played twice plus the tail of 1 s makes 3 s, so the source still plays at 2.9 and
    // has ended by 3.1.
    Run(2.9f);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    // Stop takes effect at once, without the clock moving on.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
} // namespace grellan
