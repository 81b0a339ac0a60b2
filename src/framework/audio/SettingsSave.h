#pragma once

#include "host/data/Fields.h"

namespace grellan {

// The player's choice of music and sound.
struct SettingsSave {
    bool MusicOn = false;
    float MusicVolume = 0;
    bool SoundOn = false;
    float SoundVolume = 0;
    FIELDS(MusicOn, MusicVolume, SoundOn, SoundVolume);
};

} // namespace grellan
