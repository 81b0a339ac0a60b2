#include "framework/audio/SoundAppExtension.h"

#include "framework/audio/SettingsSave.h"
#include "host/input/Input.h"

namespace grellan {

SoundAppExtension& App::Sound()
{
    return Get<SoundAppExtension>();
}

void SoundAppExtension::Play(const std::shared_ptr<AudioClip>& audioClip)
{
    const SettingsSave& settings = App::AudioSettings();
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
