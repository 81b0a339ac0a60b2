#pragma once

namespace grellan {

// Makes every component of the game known to scene files. Each feature keeps its own list in a ...Classes.cpp.
void RegisterGameClasses();

} // namespace grellan
