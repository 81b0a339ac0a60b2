#pragma once

#include "host/render/Mesh.h"

// The model format, which docs/models.md describes. A wrong file throws, naming its line.
namespace grellan::ModelFile {

// Null when there is no such file. A close-up has that many times the segments in its curves.
std::shared_ptr<Mesh> Build(const std::string& path, float closeUp = 1);

} // namespace grellan::ModelFile
