#pragma once

namespace grellan {

// For an application built on the kit. Grellan's own scene uses none of these.
void RegisterKitClasses();

} // namespace grellan
