#include "framework/audio/SoundAppExtension.h"

#include "game/save/SaveData.h"
#include "host/input/Input.h"

namespace grellan {

SoundAppExtension& App::Sound()
{
    return Get<SoundAppExtension>();
}

void SoundAppExtension::Play(const std::shared_ptr<AudioClip>& audioClip)
{
    const SettingsSave& settings = App::CurrentSaveData().SettingsSave;
    if (!settings.SoundOn)
        return;
    AudioSource->SetVolume(settings.SoundVolume);
    AudioSource->PlayOneShot(audioClip);
}

void SoundAppExtension::Tick()
{
    if (DefaultTapSound && Input::PointerPressed())
        Play(DefaultTapSound);
}

} // namespace grellan
