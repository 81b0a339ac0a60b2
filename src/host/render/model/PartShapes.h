#pragma once

#include "host/data/Value.h"
#include "host/render/model/Shape.h"

// What the keys of one part of a model file say about its geometry.
namespace grellan::ModelFile {

bool IsShapeKey(std::string_view key);

// What decides how many segments a curve gets.
struct Fineness {
    float Detail = 1;  // as the file asks
    float CloseUp = 1; // as its user asks
    float Scale = 1;   // of the part within the model
};

// The part's primitive, in one piece or one for each stripe.
std::vector<Shape> ReadShape(const Value& part, const Value::Entry& shape, Fineness fineness);

// The part's own placement, once for each of its repeats.
std::vector<Mat4> ReadPlacements(const Value& part);

} // namespace grellan::ModelFile
