#pragma once

#include "host/data/Fields.h"

namespace grellan {

// The level, and the experience gathered within it.
struct PlayerSave {
    int Level = 1;
    int Xp = 0;
    // Set from a level-up until its reward is collected, and written only then.
    bool LevelUpPending = false;
    FIELDS(Level, Xp, LevelUpPending);
};

template <>
struct Codec<PlayerSave> {
    static void Read(PlayerSave& target, const Value& value, const Reading& reading);
    static Value Write(const PlayerSave& source, const Writing& writing);
};

} // namespace grellan
