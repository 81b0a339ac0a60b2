#pragma once

namespace grellan {

// Erases the town and quits: the running game cannot go on without it. The scene asks the player first.
void ResetProgressAndQuit();

} // namespace grellan
