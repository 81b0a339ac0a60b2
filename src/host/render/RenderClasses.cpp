/*
 * Hands the render component classes to the class registry in one call; a further class joins by
 * being added to the list.
 */
#include "host/render/RenderClasses.h"

#include "host/data/ClassRegistry.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Outline.h"
#include "host/render/ParticleSystem.h"
#include "host/render/TrailRenderer.h"

namespace grellan {

void RegisterRenderClasses()
{
    ClassRegistry::Add<Camera, Light, MeshRenderer, OutlineRenderer, OutlineTarget, ParticleSystem, TrailRenderer>();
}

} // namespace grellan
