#pragma once

#include "host/core/Math.h"
#include "host/data/Fields.h"

#include <memory>
#include <optional>
#include <string>

namespace grellan {

// A look laid over the paint of one slot of a mesh.
struct Material {
    grellan::Color Color;         // an alpha below 1 is see-through
    float Tint = 1;               // how much of the model's own colour this one replaces
    std::optional<float> Gloss{}; // the model's own when left out
    float Grayscale = 0;
    bool Unlit = false;
    bool DepthWrite = true; // without it, the surface is a backdrop to everything else

    FIELDS(Color, Tint, Gloss, Grayscale, Unlit, DepthWrite);

    static std::shared_ptr<Material> Load(const std::string& path) { return LoadYamlAsset<Material>(path); }
    // A new material with the default properties of a shader, which is a material file under Shaders/.
    static std::shared_ptr<Material> FromShader(const std::string& name)
    {
        return std::make_shared<Material>(*AssetStore::Load<Material>("Shaders/" + name));
    }
};

} // namespace grellan
