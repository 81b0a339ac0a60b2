#pragma once

namespace grellan {

// Makes the host's own components known to scene files.
void RegisterHostClasses();

} // namespace grellan
