/*
 * Builds a soft shadow by putting several faint, shifted and enlarged copies of a mesh's vertices
 * before its own.
 */
#include "ui/widgets/looks/DCustomUIShadow.h"

#include "host/data/AssetStore.h"
#include "host/widgets/paint/WidgetMesh.h"

namespace grellan {

std::shared_ptr<DCustomUIShadow> DCustomUIShadow::Load(const std::string& path)
{
    const Value* file = AssetStore::FindYaml(path);
    // A path without a file gives null rather than default settings.
    return file ? std::make_shared<DCustomUIShadow>(FromValue<DCustomUIShadow>(*file)) : nullptr;
}

void DCustomUIShadow::DropShadowEffect(WidgetMesh& mesh) const
{
    if (_iterations < 1)
        return;

    Pixel color = ToPixel(_shadowColor);
    // The opacity is split among the layers: an alpha of 255 over 5 iterations gives 51 each.
    color.A = static_cast<std::uint8_t>(color.A / _iterations);

    // The graphic's own triangles stay at the end, and each layer is copied from them.
    auto& vertices = mesh.Vertices;
    const size_t count = vertices.size();
    vertices.insert(vertices.begin(), count * _iterations, {});
    // Taken after the insertion, which may move the storage and would leave an earlier span
    // dangling.
    const auto graphic = std::span(vertices).last(count);

    auto next = vertices.begin();
    for (int layer = 0; layer < _iterations; ++layer) {
        // With 5 iterations t runs 0, 0.2 up to 0.8, so a distance of 6 puts the last layer at
        // 4.8.
        const float t = static_cast<float>(layer) / static_cast<float>(_iterations);
        const Vec2 scale = 1.0f + _shadowSpread * t * 0.01f;
        for (const DrawVertex& vertex : graphic)
            *next++ = {_shadowDistance * t + scale * vertex.Position, vertex.Uv, color};
    }
}

} // namespace grellan
