#pragma once

namespace grellan {

// The room in the storage, less what the icons in the air are about to take of it. Without that, one stroke of the
// sickle or two quick purchases would be given the same last place, and the goods that land second would be lost.
namespace StorageRoom {

// Raises StorageFull when that many more would not fit.
bool Check(int amount);

void Reserve(int amount);
void Release(int amount);

} // namespace StorageRoom

} // namespace grellan
