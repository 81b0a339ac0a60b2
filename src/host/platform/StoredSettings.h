#pragma once

#include "host/data/Value.h"

namespace grellan {

// A few named values that outlive the run, in settings.json of the data folder.
// A file that cannot be read is set aside, and counts as empty.
class StoredSettings {
public:
    static bool Has(std::string_view key);
    // The fallback also stands in for a value of the wrong kind.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    // Both are on the disk when they return. When the file cannot be written they throw a Files::WriteError that says
    // why, and change nothing.
    static void Set(std::string_view key, Value value);
    static void Remove(std::string_view key);
};

} // namespace grellan
