#include "host/render/RenderClasses.h"

#include "host/data/ClassRegistry.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Outline.h"

namespace grellan {

void RegisterRenderClasses()
{
    ClassRegistry::Add<Camera, Light, MeshRenderer, OutlineRenderer, OutlineTarget>();
}

} // namespace grellan
