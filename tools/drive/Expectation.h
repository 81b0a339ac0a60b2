#pragma once

#include "host/data/Value.h"

namespace grellan {

// A claim about what a command reports: "state.save.PlayerSave.Level >= 2", "screen.windows has UIWindowFactory".
// A step of the path is a key, a position in a list, or "count".
class Expectation {
public:
    explicit Expectation(std::string_view text);

    const std::string& Command() const { return _path.front(); }
    bool IsMetBy(const Value& report) const;
    // Throws, saying what was found instead.
    void Check(const Value& report) const;

private:
    Value Subject(const Value& report) const;

    std::string _text;
    std::vector<std::string> _path;
    std::string _relation;
    Value _operand;
};

} // namespace grellan
