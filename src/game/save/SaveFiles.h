#pragma once

#include "host/data/Value.h"

#include <functional>
#include <optional>

namespace grellan {

// The two save files, written in turn, and the stored setting that names the one with the latest complete state.
class SaveFiles {
public:
    static int CurrentId();
    static std::string PathOf(int id);

    // Hands the current file to `accept`; if that file is lost or `accept` throws, the newest other one that it takes.
    // False when there is no file at all. Throws, and touches nothing, when there are files and none can be read.
    bool Read(const std::function<void(const Value&)>& accept);
    // Throws when the disk refuses, and the previous state then stays current.
    void Write(std::string_view json);
    static void Delete();

private:
    // Differs from the setting after a fallback; the next write must spare this file.
    std::optional<int> _idInUse;
};

} // namespace grellan
