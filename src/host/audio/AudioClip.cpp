/*
 * Turns a score into a flat list of notes with times in seconds. Loading walks the form in order
 * and adds up the beats, so that each section starts where the one before it ended. Within a
 * section, the lines of all its voices are read from the same first beat. Positions stay in beats
 * until a note is stored, and mistakes are reported on the value that contains them.
 */
#include "host/audio/AudioClip.h"

#include "host/core/Strings.h"
#include "host/data/Fields.h"

namespace grellan {

namespace {

struct Voice {
    grellan::Instrument Instrument = Instrument::MusicBox;
    float Volume = 1;
    FIELDS(Instrument, Volume);
};

// Form and Sections stay unparsed. The form names sections and may repeat one, whose notes are
// then read again at a later beat.
struct Score {
    float Tempo = 120;
    float BeatsPerBar = 4;
    float Peak = 0.5f;
    float Echo = 0.25f;
    float Tail = 2.5f;
    std::map<std::string, Voice> Voices;
    Value Form, Sections;
    FIELDS(Tempo, BeatsPerBar, Peak, Echo, Tail, Voices, Form, Sections);
};

// "C5", "F#4" or "Bb2"
std::optional<float> Frequency(std::string_view name)
{
    // A letter's place in this string is its semitone above C, and the gaps are the black keys: D
    // is at 2, F at 5, A at 9.
    constexpr std::string_view Semitones = "C D EF G A B";
    constexpr int ConcertA = 4 * 12 + 9;
    if (name.size() < 2 || Semitones.find(name[0]) == std::string_view::npos)
        return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = ParseNumber<std::uint8_t>(name.substr(accidental ? 2 : 1));
    if (!octave)
        return std::nullopt;
    // For "Bb2" this is 2 * 12 + 11 - 1 = 34, which is 23 semitones below concert A and gives
    // about 116.5 Hz. An accidental may cross the octave: "Cb4" equals "B3".
    const int semitone = *octave * 12 + static_cast<int>(Semitones.find(name[0])) + accidental;
    return 440 * std::exp2(static_cast<float>(semitone - ConcertA) / 12);
}

// Reads one voice's line of one section into a clip.
class LineReader {
public:
    // Only references are kept, so all the arguments but the beat must outlive the reader.
    LineReader(AudioClip& clip, const Score& score, const Voice& voice, const Value& line, float firstBeat)
        : _clip(clip), _score(score), _voice(voice), _line(line), _firstBeat(firstBeat)
    {}

    // Returns its length in beats.
    float Read()
    {
        for (const std::string& word : Split(_line.AsText(), ' ')) {
            if (word == "|")
                CheckBar();
            else if (!word.empty())
                ReadChord(word);
        }
        // Bar marks stand between bars, so the last bar is checked here. A mark at the end of the
        // line would count one bar too many, while a line without marks is not checked at all.
        if (_bars > 0)
            CheckBar();
        return _beat;
    }

private:
    void CheckBar()
    {
        // Compares the beats since the start of the line: with 4 beats to a bar, the second mark
        // must come at beat 8. The tolerance absorbs the rounding of lengths such as thirds.
        if (std::abs(_beat - static_cast<float>(++_bars) * _score.BeatsPerBar) > 0.01f)
            _line.Fail(fmt::format("bar {} does not have {} beats", _bars, _score.BeatsPerBar));
    }

    void ReadChord(const std::string& word)
    {
        const auto parts = Split(word, ':');
        // A length holds for the words after it until another is given: in "C4:0.5 E4" both notes
        // last half a beat. An unreadable length becomes 0 and fails below.
        if (parts.size() > 1)
            _noteBeats = ParseNumber<float>(parts[1]).value_or(0);
        if (_noteBeats <= 0)
            _line.Fail(fmt::format("\"{}\" has no length", word));
        if (parts[0] != "r") {
            for (const std::string& name : Split(parts[0], '+'))
                AddNote(name);
        }
        // Moves on only after the whole chord, so that its notes start together. A rest does
        // nothing but this.
        _beat += _noteBeats;
    }

    void AddNote(const std::string& name)
    {
        constexpr float OnDownbeat = 1, OnBeat = 0.85f, OffBeat = 0.72f;
        const auto frequency = Frequency(name);
        if (!frequency)
            _line.Fail(fmt::format("\"{}\" is not a note", name));
        const float beatInBar = std::fmod(_beat, _score.BeatsPerBar);
        // With 4 beats to a bar, beat 8 is a downbeat, beat 5 a plain beat and beat 5.5 an
        // off-beat.
        const float accent = beatInBar == 0 ? OnDownbeat : glm::fract(beatInBar) == 0 ? OnBeat : OffBeat;
        const float secondsPerBeat = 60 / _score.Tempo;
        _clip.notes.push_back({_voice.Instrument, (_firstBeat + _beat) * secondsPerBeat, _noteBeats * secondsPerBeat,
                               *frequency, _voice.Volume * accent});
    }

    AudioClip& _clip;
    const Score& _score;
    const Voice& _voice;
    const Value& _line;
    float _firstBeat;
    float _beat = 0;
    float _noteBeats = 1;
    int _bars = 0;
};

// Returns the beats of its longest line.
float AddSection(AudioClip& clip, const Score& score, const Value& name, float firstBeat)
{
    const Value* section = score.Sections.Find(name.AsText());
    if (!section)
        name.Fail(fmt::format("there is no section \"{}\"", name.AsText()));
    float beats = 0;
    for (const auto& [voice, line] : section->Entries()) {
        if (!score.Voices.contains(voice))
            line.Fail(fmt::format("there is no voice \"{}\"", voice));
        // The longest line sets where the next section starts; shorter voices are silent until
        // then.
        beats = std::max(beats, LineReader(clip, score, score.Voices.at(voice), line, firstBeat).Read());
    }
    return beats;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path)
{
    const Value* document = AssetStore::FindYaml(path);
    if (!document)
        return nullptr;
    const auto score = FromValue<Score>(*document);
    // Checked before anything divides by the tempo.
    if (score.Tempo <= 0 || score.Tail < 0)
        document->Fail("the tempo must be above 0, and the tail not below");

    const auto clip = std::make_shared<AudioClip>(AudioClip{.peak = Clamp01(score.Peak), .echo = Clamp01(score.Echo)});
    float beats = 0;
    for (const Value& name : score.Form.Items())
        beats += AddSection(*clip, score, name, beats);
    // At a tempo of 120, 32 beats with a tail of 2.5 last 18.5 seconds.
    clip->length = beats * 60 / score.Tempo + score.Tail;
    return clip;
}

} // namespace grellan
