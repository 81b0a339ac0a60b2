#pragma once

#include "host/data/Fields.h"

namespace grellan {

// One hired minion.
struct MinionSave {
    int Id = 0;
    std::string Name;
    // The skins it wears; empty for none.
    std::string Head;
    std::string Body;
    Vec3 Position{0};
    int Coins = 0;
    float TimeToCoins = 0;
    FIELDS(Id, Name, Head, Body, Position, Coins, TimeToCoins);
};

} // namespace grellan
