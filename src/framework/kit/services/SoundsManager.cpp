/*
 * Plays, stops and mutes sources, each time looking the name up through Find and passing over a
 * null result.
 */
#include "framework/kit/services/SoundsManager.h"

namespace grellan {

void SoundsManager::PlaySound(const std::string& name)
{
    if (const auto source = Find(name))
        source->Play();
}

void SoundsManager::StopSound(const std::string& name)
{
    if (const auto source = Find(name))
        source->Stop();
}

void SoundsManager::SetMuted(const std::string& name, bool muted)
{
    if (const auto source = Find(name))
        source->SetMuted(muted);
}

Ref<AudioSource> SoundsManager::Find(const std::string& name) const
{
    // Points at the stored handle, or is null for an unknown name.
    const auto* source = _audioSources.Find(name);
    return source ? *source : nullptr;
}

} // namespace grellan
