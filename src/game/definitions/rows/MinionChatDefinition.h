#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// A line that a minion may say.
struct MinionChatDefinition : IDefinition {
    static constexpr std::string_view Sheet = "MinionChat";

    std::string Id;
    std::string Text;
    FIELDS(Id, Text);
};

} // namespace grellan
