#pragma once

#include "host/data/Fields.h"

namespace grellan {

// What cameras draw and ray casts hit is chosen by layer. A layer exists from the first time it is named.
class Layer {
public:
    Layer() = default;
    static Layer Named(std::string_view name);

    const std::string& Name() const;
    std::uint32_t Bit() const { return std::uint32_t{1} << _index; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t _index = 0;
};

// A set of layers; all of them unless told otherwise.
struct LayerMask {
    std::uint32_t bits = ~std::uint32_t{0};

    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }
};

template <>
struct Codec<Layer> {
    static void Read(Layer& target, const Value& value, const Reading&) { target = Layer::Named(value.AsText()); }
};

// `[Buildings, Ground]`, or `{Except: [IconRenderer]}`.
template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& target, const Value& value, const Reading& reading);
};

} // namespace grellan
