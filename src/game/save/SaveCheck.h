#pragma once

#include <string>
#include <vector>

namespace grellan {

struct SaveData;

// Resolves every id of a saved game that was just read against the tables, so that the managers may trust the record.
// Gives a text for each id that the tables lack, which names the item that goes with it and the id; with `remove` set,
// those items are taken out. An item is the least that leaves a sound record: the building of an unknown kind, but
// only the queued product of one that is known.
std::vector<std::string> ResolveSavedIds(SaveData& save, bool remove);

} // namespace grellan
