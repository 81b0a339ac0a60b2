#pragma once

#include "host/data/Value.h"

namespace grellan {

// Every value of the result knows its file and line. Throws on malformed text and on a repeated key.
Value ParseYaml(const std::string& text, std::string_view fileName);

} // namespace grellan
