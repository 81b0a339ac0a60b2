/*
 * Places sounds on the mixer's channels and remembers, under the same index, who plays there. Each
 * entry also keeps the samples alive while the mixer reads them. The device opens on demand and
 * may be closed and opened again, but after one failure it is not tried any more.
 */
#include "host/audio/Speaker.h"

#include "host/Host.h"
#include "host/core/Clock.h"
#include "host/core/Logger.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <span>

namespace grellan {

namespace {

constexpr int BufferSamples = 1024;
// Long enough not to click.
constexpr int FadeMilliseconds = 120;

int MixerVolume(float volume)
{
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

} // namespace

bool Speaker::Open()
{
    if (_open || _absent || Clock::IsVirtual() || Host::Current().IsPaused())
        return _open;

    _open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) == 0;
    if (_open) {
        Mix_AllocateChannels(ChannelCount);
    } else {
        Logger::Info(fmt::format("Playing without sound: {}", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _absent = true;
    }
    return _open;
}

void Speaker::Close()
{
    if (!std::exchange(_open, false))
        return;
    // Halting comes first, because dropping the entries may free samples that the mixer would
    // still be reading.
    Mix_HaltChannel(-1);
    _channels = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(const void* player, std::shared_ptr<Recording> recording, float fromSeconds, float volume)
{
    const std::span<const std::int16_t> samples = *recording->Get();
    const auto skipped = static_cast<std::size_t>(fromSeconds * SampleRate);
    // Asks for the first idle channel, or -1 if there is none.
    const int channel = Open() ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0 || skipped >= samples.size())
        return;

    // The mixer only reads the samples, though it asks for them as writable.
    const auto rest = samples.subspan(skipped);
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(rest.data()));
    // The chunk points into the recording's samples without copying them, and freeing it leaves
    // them alone. This is why the entry below holds the recording as well.
    const std::shared_ptr<Mix_Chunk> chunk(Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(rest.size_bytes())),
                                           Mix_FreeChunk);
    _channels[channel] = {player, std::move(recording), chunk};
    Mix_Volume(channel, MixerVolume(volume));
    // Starting midway may begin on a loud sample, so it fades in. A start of 1.5 seconds skips
    // 66150 samples.
    if (skipped > 0)
        Mix_FadeInChannel(channel, chunk.get(), 0, FadeMilliseconds);
    else
        Mix_PlayChannel(channel, chunk.get(), 0);
}

void Speaker::SetVolume(const void* player, float volume)
{
    // An entry outlasts its sound, so this may also reach an idle channel, which does no harm as
    // Play sets the volume afresh.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (_channels[channel].player == player)
            Mix_Volume(channel, MixerVolume(volume));
    }
}

void Speaker::Stop(const void* player)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (_channels[channel].player != player)
            continue;
        // Gives up the player at once, so that later volume changes pass over the fading sound.
        // The recording and the chunk stay, because the mixer reads them until the fade ends.
        _channels[channel].player = nullptr;
        Mix_FadeOutChannel(channel, FadeMilliseconds);
    }
}

} // namespace grellan
