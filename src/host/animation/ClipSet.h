#pragma once

#include "host/animation/Clip.h"
#include "host/data/Fields.h"

namespace grellan {

class Sprite;

// The clips of one animator or graph, as docs/animation.md describes them. They point at each other, so it stays put.
class ClipSet {
public:
    static std::shared_ptr<ClipSet> Load(const std::string& path);
    explicit ClipSet(const Value& document);
    ClipSet(const ClipSet&) = delete;
    ClipSet& operator=(const ClipSet&) = delete;

    std::span<const Clip> Clips() const { return _clips; }
    std::span<const Channel> Channels() const { return _channels; }
    const Clip* Find(std::string_view name) const;
    // The values of a sprite channel are places in this list.
    std::span<const std::shared_ptr<Sprite>> Sprites() const { return _sprites; }

private:
    void ReadSetting(Clip& clip, const std::string& key, const Value& value);
    Track ReadTrack(const Value::Entry& entry, const Value& clip);
    int AddChannel(Channel channel);
    Vec4 ReadKeyValue(const Track& track, const Value& value);
    const Clip* ReadClipName(const Value& name) const;

    std::vector<Clip> _clips;
    std::vector<Channel> _channels;
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

// The path of a file, or the clips themselves.
template <>
struct Codec<std::shared_ptr<ClipSet>> {
    static void Read(std::shared_ptr<ClipSet>& target, const Value& value, const Reading& reading);
};

} // namespace grellan
