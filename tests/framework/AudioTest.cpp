#include "framework/audio/MusicAppExtension.h"
#include "framework/audio/SoundAppExtension.h"
#include "game/save/SaveData.h"
#include "host/input/Input.h"
#include "support/GameTest.h"

namespace grellan {

namespace {

using GameAudio = GameTest;

TEST_F(GameAudio, MusicFollowsItsSettingAndNeverRepeatsATune)
{
    Play("wait 0.1");
    MusicAppExtension& music = App::Music();
    bool& musicOn = App::CurrentSaveData().SettingsSave.MusicOn;
    for (int i = 0; i < 10; ++i) {
        const auto before = music.AudioSource->GetClip();
        musicOn = false;
        Play("wait 0.05");
        EXPECT_FALSE(music.AudioSource->IsPlaying());
        musicOn = true;
        Play("wait 0.05");
        EXPECT_TRUE(music.AudioSource->IsPlaying());
        EXPECT_NE(music.AudioSource->GetClip(), before);
    }

    music.Music.resize(1);
    for (int i = 0; i < 2; ++i) {
        music.AudioSource->Stop();
        Play("wait 0.05");
        EXPECT_TRUE(music.AudioSource->IsPlaying());
    }
}

TEST_F(GameAudio, APressSoundsOnlyWhileSoundIsOn)
{
    Play("wait 0.1");
    for (const bool soundOn : {false, true}) {
        App::CurrentSaveData().SettingsSave.SoundOn = soundOn;
        Input::PostPointer({5, 500}, true);
        Input::PostPointer({5, 500}, false);
        Host::Current().Frame(0.01f);
        EXPECT_EQ(App::Sound().AudioSource->IsPlaying(), soundOn);
        Play("wait 0.1");
    }
}

} // namespace

} // namespace grellan
