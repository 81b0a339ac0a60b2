#pragma once

// The room in the storage, as the saved buildings and resources give it.
namespace grellan::Storage {

// The level of the first storage building; 0 without one.
int CurrentLevel();
int LimitForLevel(int storageLevel);
int Limit();
int UsedSpace();
// Negative after goods were added past the limit.
int FreeSpace();

} // namespace grellan::Storage
