#pragma once

namespace grellan {

// The kit's ready-made services, for an application built on the kit. Grellan's own scene uses none of these; the
// sheet configuration is known to every scene, as the other extensions are.
void RegisterKitClasses();

} // namespace grellan
