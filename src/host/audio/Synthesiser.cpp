/*
 * Builds every note as a sum of decaying sines, adds it to one floating-point mix, lays an echo
 * over the mix and scales the result to 16 bits. Scaling comes last, so that the loudest sample is
 * measured with overlapping notes and echo included. It works on nothing but its arguments and
 * local buffers.
 */
#include "host/audio/Synthesiser.h"

#include "host/core/Math.h"

#include <array>
#include <span>
#include <utility>

namespace grellan {

namespace {

// A sine at a multiple of the note's frequency, which dies away with this time constant at middle C.
struct Partial {
    float ratio, level, decay;
};

struct Timbre {
    float attack;
    // How long a note rings on after its written end.
    float release;
    std::array<Partial, 4> partials;
};

// In the order of Instrument.
constexpr Timbre Timbres[] = {
    {0.003f, 1.4f, {{{1, 1, 1.3f}, {2, 0.16f, 0.6f}, {3, 0.05f, 0.3f}, {6.27f, 0.04f, 0.08f}}}},
    {0.003f, 0.5f, {{{1, 1, 0.42f}, {2, 0.04f, 0.2f}, {4, 0.2f, 0.08f}, {9.2f, 0.03f, 0.02f}}}},
    {0.008f, 0.9f, {{{1, 1, 0.8f}, {2, 0.35f, 0.45f}, {3, 0.12f, 0.25f}, {4, 0.04f, 0.15f}}}},
    {0.014f, 0.18f, {{{1, 1, 0.6f}, {2, 0.45f, 0.35f}, {3, 0.16f, 0.2f}, {4, 0.05f, 0.1f}}}},
};

constexpr float MiddleC = 261.63f;
constexpr float FinalFade = 0.6f;

std::size_t SampleCount(float seconds)
{
    return static_cast<std::size_t>(seconds * SampleRate);
}

float SmoothRamp(std::size_t position, std::size_t length)
{
    // The first test also covers a length of 0, which smoothstep could not divide by.
    return position >= length ? 1 : glm::smoothstep(0.0f, static_cast<float>(length), static_cast<float>(position));
}

// A damped sine obeys a two-step recurrence, which is far cheaper than sin and exp.
void AddPartial(std::span<float> out, const Partial& partial, float frequency)
{
    // After nine time constants the level has fallen to about 0.0001 of its start, so the rest is
    // not computed.
    constexpr float AudibleTimeConstants = 9;
    const double angle = 2.0 * Pi * frequency * partial.ratio / SampleRate;
    // A sine at half the sample rate or above cannot be represented and would sound as a false
    // lower tone.
    if (angle >= Pi)
        return;
    // Higher notes die away sooner: two octaves above middle C, the time constant is halved.
    const float decay = partial.decay * std::sqrt(MiddleC / frequency);
    const double damping = std::exp(-1.0 / (decay * SampleRate));
    // Each sample is a times the last one minus b times the one before it. Rounding errors feed
    // into all later samples, hence the doubles.
    const double a = 2 * damping * std::cos(angle), b = damping * damping;
    double current = 0, next = partial.level * std::sin(angle);
    for (float& sample : out.first(std::min(out.size(), SampleCount(decay * AudibleTimeConstants)))) {
        sample += static_cast<float>(current);
        // Both old values go into the new one before either is replaced.
        current = std::exchange(next, a * next - b * current);
    }
}

void AddNote(std::span<float> mix, const AudioClip::Note& note)
{
    const Timbre& timbre = Timbres[static_cast<int>(note.instrument)];
    // A note of 0.5 seconds with a release of 1.4 takes up 1.9 seconds, and fades out over the
    // last 1.4 of them.
    std::vector<float> tone(SampleCount(note.seconds + timbre.release));
    for (const Partial& partial : timbre.partials)
        AddPartial(tone, partial, note.frequency);

    const std::size_t start = SampleCount(note.start);
    const std::size_t attack = SampleCount(timbre.attack), release = SampleCount(timbre.release);
    // The second ramp counts the samples left, so it falls towards the end. Whatever would ring
    // beyond the end of the mix is cut.
    for (std::size_t i = 0; i < tone.size() && start + i < mix.size(); ++i)
        mix[start + i] += tone[i] * note.volume * SmoothRamp(i, attack) * SmoothRamp(tone.size() - i, release);
}

// A small soft room: delay lines of unrelated lengths, each muffled and fed back into itself.
void AddEcho(std::span<float> mix, float share)
{
    // Feedback must stay below 1, or the echo would grow instead of dying away.
    constexpr float Feedback = 0.72f, Brightness = 0.4f;
    struct Line {
        std::vector<float> samples;
        std::size_t position = 0;
        float muffled = 0;
    };
    std::vector<Line> lines;
    for (const float seconds : {0.0437f, 0.0561f, 0.0673f, 0.0797f, 0.0971f, 0.1133f})
        lines.push_back({std::vector<float>(SampleCount(seconds))});

    for (float& sample : mix) {
        float echo = 0;
        for (Line& line : lines) {
            // This slot holds the oldest sample of the line. It is read first and then overwritten
            // with the new one, which comes back after a full round: 1927 samples in the shortest
            // line.
            float& delayed = line.samples[line.position];
            // Moves only part of the way to the delayed sample, which dulls the high frequencies
            // further on each round.
            line.muffled += (delayed - line.muffled) * Brightness;
            delayed = sample + line.muffled * Feedback;
            echo += line.muffled;
            line.position = line.position + 1 < line.samples.size() ? line.position + 1 : 0;
        }
        // Added after the loop, so that the lines are fed the dry sound. Dividing by their number
        // makes this an average.
        sample += echo * share / static_cast<float>(lines.size());
    }
}

Samples Master(std::span<const float> mix, float peak)
{
    // Starts just above 0, so that a silent mix does not divide by zero.
    float loudest = std::numeric_limits<float>::epsilon();
    for (const float sample : mix)
        loudest = std::max(loudest, std::abs(sample));

    // A peak of 0.5 brings the loudest sample to 16383. The peak must not exceed 1, or samples
    // would not fit into 16 bits.
    const float gain = peak * std::numeric_limits<std::int16_t>::max() / loudest;
    // At most half the clip, so a very short one is not spent entirely on fading.
    const std::size_t fade = std::min(SampleCount(FinalFade), mix.size() / 2);
    Samples samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<std::int16_t>(mix[i] * gain * SmoothRamp(mix.size() - i, fade));
    return samples;
}

} // namespace

Samples Synthesise(const AudioClip& clip, const std::stop_token& stop)
{
    std::vector<float> mix(SampleCount(clip.length));
    for (const AudioClip::Note& note : clip.notes) {
        // Checked between notes, so a stop waits for the current note and discards the mix so far.
        if (stop.stop_requested())
            return {};
        AddNote(mix, note);
    }
    if (clip.echo > 0)
        AddEcho(mix, clip.echo);
    return Master(mix, clip.peak);
}

} // namespace grellan
