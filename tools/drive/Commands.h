#pragma once

#include "drive/Driver.h"

namespace grellan {

// Carries out one line of a script (see docs/driver.md) and gives what it has to report, as a map. Throws on failure.
Value RunCommand(Driver& driver, std::string_view line);

// Blank lines and lines that start with '#' are not.
bool IsCommand(std::string_view line);

} // namespace grellan
