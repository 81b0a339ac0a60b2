#pragma once

namespace grellan {

// Makes the components of src/game known to scene files.
void RegisterRuleClasses();

} // namespace grellan
