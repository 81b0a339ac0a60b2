#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grellan::Files {

bool Exists(const std::string& path);
// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);

// Puts the contents on the disk under this name. Whatever happens meanwhile, the file is the old one or the new one.
// Throws when it could not be written.
void Replace(const std::string& path, std::string_view contents);

// Moves an unreadable file to a free name in its folder and returns that path. Throws when it cannot.
std::string SetAside(const std::string& path);

} // namespace grellan::Files
