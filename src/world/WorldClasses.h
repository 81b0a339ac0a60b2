#pragma once

namespace grellan {

// Makes the town's components known to scene files.
void RegisterWorldClasses();

} // namespace grellan
