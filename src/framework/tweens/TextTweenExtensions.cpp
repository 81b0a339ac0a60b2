/*
 * Retypes a label by cutting its old text, the new text and the scramble alphabet into keystrokes
 * once, then rebuilding the whole label from them at each tween step. TweenText makes the
 * keystrokes and gives them to a Typewriter, which travels inside the tween's callback. Progress
 * from 0 to 1 decides how many new keystrokes show and what fills the places after them.
 */
#include "framework/tweens/TextTweenExtensions.h"

#include "framework/random/ListExtensions.h"
#include "host/core/Strings.h"
#include "host/widgets/Text.h"

namespace grellan {

namespace {

// A text as keystrokes: one visible character each, with the tags that lead up to it.
using Keystrokes = std::vector<std::string>;

// Counts the bytes of the tags at the very start: "<b><i>Hi" gives 6. A '<' with no '>' after it
// ends the run and stays as text.
std::size_t LeadingTagsLength(std::string_view text)
{
    std::size_t length = 0;
    while (text.substr(length).starts_with('<') && text.find('>', length) != text.npos)
        length = text.find('>', length) + 1;
    return length;
}

enum class Tags { AreText, Keep, Drop };

Keystrokes ToKeystrokes(std::string_view text, Tags tags)
{
    Keystrokes strokes;
    while (!text.empty()) {
        const std::size_t tagsLength = tags == Tags::AreText ? 0 : LeadingTagsLength(text);
        // Keep joins the tags to the character after them, so "<b>A" is one keystroke. Tags that
        // end the text form a last keystroke without a visible character.
        std::string stroke(text.substr(0, tags == Tags::Keep ? tagsLength : 0));
        text.remove_prefix(tagsLength);
        if (!text.empty())
            AppendCodePoint(stroke, TakeCodePoint(text));
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}

std::string ScrambleAlphabet(ScrambleMode mode, std::string_view custom)
{
    std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string lower = "abcdefghijklmnopqrstuvwxyz";
    std::string numerals = "0123456789";
    switch (mode) {
    case ScrambleMode::All: return upper + lower + numerals;
    case ScrambleMode::Uppercase: return upper;
    case ScrambleMode::Lowercase: return lower;
    case ScrambleMode::Numerals: return numerals;
    case ScrambleMode::Custom: return std::string(custom);
    case ScrambleMode::None: break;
    }
    return {};
}

struct Typewriter {
    Keystrokes from, to, scramble;

    std::string TextAt(float progress) const
    {
        const int typed = RoundToInt(Clamp01(progress) * Count(to));
        // Without scramble the length glides from the old count to the new. Going from 10
        // keystrokes to 4, progress 0.5 gives 2 typed and 7 shown, the last 5 of them old. With
        // scramble the new length holds from the start.
        const int length = scramble.empty() ? RoundToInt(Lerp<float>(Count(from), Count(to), progress)) : Count(to);
        std::string text;
        for (int i = 0; i < length; ++i) {
            if (i < typed)
                text += to[i];
            else if (!scramble.empty())
                text += ListExtensions::Random(scramble);
            else if (HasIndex(from, i))
                text += from[i];
        }
        return text;
    }
};

} // namespace

Tween TextTweenExtensions::TweenText(Text& label, std::string_view endText, float duration, bool richText,
                                     ScrambleMode scrambleMode, std::string_view scrambleChars)
{
    const Typewriter typewriter{
        .from = ToKeystrokes(label.GetText(), richText ? Tags::Drop : Tags::AreText),
        .to = ToKeystrokes(endText, richText ? Tags::Keep : Tags::AreText),
        .scramble = ToKeystrokes(ScrambleAlphabet(scrambleMode, scrambleChars), Tags::AreText),
    };
    // The typewriter is captured by copy, since the local one is gone by the time later steps run.
    return Tween::Value(label, 0.0f, 1.0f, duration,
                        [&label, typewriter](float progress) { label.SetText(typewriter.TextAt(progress)); });
}

} // namespace grellan
