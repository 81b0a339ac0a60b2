#pragma once

#include "game/save/KeptItems.h"

#include <string>
#include <vector>

namespace grellan {

struct SaveData;

// Resolves every id of a saved game that was just read from `file` against the tables, so that the managers may trust
// the record. Takes out each item that names an id the tables lack, and gives a text for it that names the item and the
// id. An item is the least that leaves a sound record: the building of an unknown kind, but only the queued product of
// one that is known. What the player owns or earned (buildings with all they hold, resources, custom candy, skins,
// townspeople, streets) is kept as `file` holds it and goes back in its place at every write; what the town makes anew
// by itself (jobs, heart rewards, the vendor's quests, offers) goes. A removed blocker stays removed. A building on
// ground that one before it in the list stands on is kept too, and so are queued products past the queue's room; a
// kept building holds its ground in `kept`.
std::vector<std::string> ResolveSavedIds(SaveData& save, const Value& file, KeptItems<SaveData>& kept);

} // namespace grellan
