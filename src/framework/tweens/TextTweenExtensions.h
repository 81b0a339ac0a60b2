#pragma once

#include "host/tween/Tween.h"

#include <string>

namespace grellan {

class Text;

// What stands in for the characters that have not been typed yet.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

namespace TextTweenExtensions {

// Types the end text over the label's present one. In rich text, a tag appears whole and takes no time.
Tween TweenText(Text& label, std::string_view endText, float duration, bool richText = true,
                ScrambleMode scrambleMode = ScrambleMode::None, std::string_view scrambleChars = {});

} // namespace TextTweenExtensions

} // namespace grellan
