#pragma once

#include "host/render/Mesh.h"

// The model format, which docs/models.md describes. A wrong file throws, naming its line.
namespace grellan::ModelFile {

// Null when there is no such file. More detail gives rounder shapes, for close-ups.
std::shared_ptr<Mesh> Build(const std::string& path, float detail = 1);

} // namespace grellan::ModelFile
