#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grellan {

std::string Gzip(std::string_view bytes);

// The digest as 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

// Percent-encodes a text as the value of a posted form.
std::string EncodeFormValue(std::string_view text);

// Undoes percent-encoding; a '%' that two hexadecimal digits do not follow stands for itself.
std::string DecodePercents(std::string_view text);

// Standard Base64 with its padding.
std::string EncodeBase64(std::string_view bytes);

// The bytes that standard Base64 with its padding stands for; none when the text is not that.
std::optional<std::string> DecodeBase64(std::string_view text);

// A new random identifier in its 36-character form. It leaves the run's random stream alone.
std::string NewGuid();

} // namespace grellan
