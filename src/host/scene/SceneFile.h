#pragma once

#include "host/data/Value.h"

#include <optional>

// The scene file format, which docs/scenes.md describes. Composing resolves pieces, parameters, styles and overrides,
// and leaves a plain tree of properties, components and children.
namespace grellan::SceneFile {

// Nothing when there is no such file.
std::optional<Value> Compose(const std::string& path);
Value Compose(const Value& document);

bool IsChild(std::string_view key);
bool IsProperty(std::string_view key);

} // namespace grellan::SceneFile
