#pragma once

#include "host/data/Value.h"

#include <memory>

namespace grellan {

enum class Instrument { MusicBox, Marimba, Harp, Bass };

// A sound or a tune, as the notes to play. docs/audio.md describes its file.
struct AudioClip {
    struct Note {
        Instrument instrument = Instrument::MusicBox;
        float start = 0, seconds = 0;
        float frequency = 0;
        float volume = 1;
    };

    static std::shared_ptr<AudioClip> Load(const std::string& path);

    std::vector<Note> notes;
    // In seconds, with the time that the last notes take to die away.
    float length = 0;
    // The loudest sample, and the share of the room's echo; both 0 to 1.
    float peak = 0;
    float echo = 0;
};

} // namespace grellan
