#include "host/HostClasses.h"

#include "host/data/ClassRegistry.h"
#include "host/render/RenderClasses.h"

namespace grellan {

void RegisterHostClasses()
{
    RegisterRenderClasses();
}

} // namespace grellan
