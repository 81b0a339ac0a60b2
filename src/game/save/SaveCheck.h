#pragma once

#include <string>
#include <vector>

namespace grellan {

struct SaveData;

// Resolves every id of a saved game that was just read against the tables, so that the managers may trust the record.
// Takes out each item that names an id the tables lack, and gives a text for it that names the item and the id. An
// item is the least that leaves a sound record: the building of an unknown kind, but only the queued product of one
// that is known.
std::vector<std::string> ResolveSavedIds(SaveData& save);

} // namespace grellan
