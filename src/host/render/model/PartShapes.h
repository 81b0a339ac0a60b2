#pragma once

#include "host/data/Value.h"
#include "host/render/model/Shape.h"

// What the keys of one part of a model file say about its geometry.
namespace grellan::ModelFile {

bool IsShapeKey(std::string_view key);

// The part's primitive, in one piece or one for each stripe. `size` is the scale at which it will be seen.
std::vector<Shape> ReadShape(const Value& part, const Value::Entry& shape, float detail, float size);

// The part's own placement, once for each of its repeats.
std::vector<Mat4> ReadPlacements(const Value& part);

} // namespace grellan::ModelFile
