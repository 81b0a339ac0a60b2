/*
 * Sets up a temporary camera rig, frames the object in it, takes one snapshot and tears everything
 * down again. GenerateIcon disposes of both the rig and the object; PrepareObject, on the rig's
 * own component, does the framing, the outline and the flat copy, and TakeSnapshot hands the
 * camera to the renderer.
 */
#include "world/candy/IconGenerator.h"

#include "framework/Log.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Outline.h"
#include "host/render/Renderer.h"
#include "host/scene/Scene.h"

namespace grellan {
namespace {

constexpr Vec3 ObjectPosition{0, 0, 5};
// The object's longer side, in half heights of the picture.
constexpr float ObjectSize = 1.6f;

struct SharedMaterials {
    std::shared_ptr<Material> COLOR_MATERIAL = Material::FromShader("Hidden/Ombrin/ColorNoZWriteShader");
};

} // namespace

std::shared_ptr<Texture> IconGenerator::GenerateIcon(const Ref<SceneObject>& obj, int width, int height,
                                                     bool useOutline, int outlineWidth)
{
    const auto rig = Instantiate(Scene::LoadTemplate("Custom/IconCamera"));
    const auto outline = rig->GetComponent<OutlineRenderer>();
    outline->DilationSteps = outlineWidth;
    outline->SetEnabled(useOutline);

    auto icon = rig->GetComponent<IconGenerator>()->PrepareObject(width, height, obj);
    // Destroyed by itself as well, since PrepareObject returns before making it a child of the rig
    // when it has no renderer.
    obj->DestroyNow();
    rig->DestroyNow();
    return icon;
}

Ref<SceneObject> IconGenerator::PrepareBackgroundObject(const Ref<SceneObject>& source)
{
    const auto copy = Instantiate(source, {}, Pose{source->Position(), source->Rotation()});
    copy->GetComponentInChildren<MeshRenderer>()->SetAllMaterials(PerRun<SharedMaterials>().COLOR_MATERIAL);
    return copy;
}

std::shared_ptr<Texture> IconGenerator::PrepareObject(int width, int height, const Ref<SceneObject>& obj)
{
    const auto renderer = obj->GetComponentInChildren<MeshRenderer>();
    if (!renderer) {
        Log::Warning("No renderer in children returning empty render texture.");
        return std::make_shared<Texture>(width, height);
    }
    const Vec3 size = renderer->WorldBounds().Size();
    // OrthographicSize is half the height of the view. An object 2 wide and 3.2 high gives 2, so
    // it fills 3.2 of 4 units.
    camera().OrthographicSize = std::max(size.x, size.y) / ObjectSize;

    obj->SetParent(&Object());
    obj->SetLocalPosition(ObjectPosition);
    const auto outlined = GetComponent<OutlineTarget>();
    // Collected before the background copy exists, so that the outline is drawn round the original
    // alone.
    outlined->Renderers = Object().GetComponentsInChildren<Drawable>(Include::Inactive);
    outlined->OutlineColor = Colors::White;
    const auto background = PrepareBackgroundObject(obj);

    Object().SetActive(true);
    auto snapshot = TakeSnapshot(Color{0, 0, 0, 0}, width, height);
    Object().SetActive(false);
    // The copy was made without a parent, so destroying the rig would leave it in the scene.
    background->DestroyNow();
    return snapshot;
}

std::shared_ptr<Texture> IconGenerator::TakeSnapshot(Color backgroundColor, int width, int height)
{
    camera().Background = backgroundColor;
    return std::make_shared<Texture>(PerRun<Renderer>().DeferredSnapshot(camera(), {width, height}));
}

Camera& IconGenerator::camera()
{
    if (!_camera)
        _camera = GetComponent<Camera>();
    return *_camera;
}

} // namespace grellan
