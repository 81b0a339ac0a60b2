/*
 * Numbers layers in the order they are first named, in a list kept per run, and turns those
 * numbers into mask bits. Asking for an unknown name, even through a mask, adds it.
 */
#include "host/scene/Layer.h"

#include "host/core/Lists.h"

namespace grellan {

namespace {

// One for each bit of LayerMask; index 32 would shift Bit() past its 32-bit width.
constexpr int MostLayers = 32;

struct LayerNames {
    // Index 0, which a default-constructed Layer also holds.
    std::vector<std::string> names{"Default"};
};

} // namespace

Layer Layer::Named(std::string_view name)
{
    auto& names = PerRun<LayerNames>().names;
    if (!Contains(names, name)) {
        if (Count(names) == MostLayers)
            throw Error("No room for the layer \"{}\": there are {} already", name, MostLayers);
        names.emplace_back(name);
    }
    Layer layer;
    layer._index = static_cast<std::uint8_t>(IndexOf(names, name));
    return layer;
}

const std::string& Layer::Name() const
{
    return PerRun<LayerNames>().names.at(_index);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask{0};
    for (const std::string_view name : names)
        mask.bits |= Layer::Named(name).Bit();
    return mask;
}

void Codec<LayerMask>::Read(LayerMask& target, const Value& value, const Reading& reading)
{
    if (const Value* excluded = value.Find("Except")) {
        // Inverting also lets in layers not named yet: excluding index 3 clears only bit 3.
        target.bits = ~FromValue<LayerMask>(*excluded, reading).bits;
        return;
    }
    target.bits = 0;
    for (const Value& name : value.Items())
        target.bits |= Layer::Named(name.AsText()).Bit();
}

} // namespace grellan
