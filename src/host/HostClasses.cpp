#include "host/HostClasses.h"

#include "host/data/ClassRegistry.h"

namespace grellan {

void RegisterHostClasses() {}

} // namespace grellan
