#pragma once

namespace grellan {

// Recipe lists, and the field and factory windows.
void RegisterProductionClasses();

} // namespace grellan
