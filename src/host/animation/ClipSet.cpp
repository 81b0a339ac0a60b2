/*
 * Reads a map of named clips into the clips, channels and sprites that players work with. The
 * clips are first created by name alone, so that a body may refer to one further down; then each
 * entry of a body is read as a setting or as a track. Tracks with the same path and property share
 * one channel across the whole set, which lets a pose pass from clip to clip. Faulty input fails
 * at the value that caused it.
 */
#include "host/animation/ClipSet.h"

#include "host/core/Lists.h"
#include "host/core/Strings.h"
#include "host/widgets/Sprite.h"

namespace grellan {

namespace {

using Property = Channel::Property;

// Keys listed here are kept from being read as tracks. Ease has no branch in ReadSetting, because
// ReadTrack looks it up in the clip's body itself.
constexpr std::string_view Settings[] = {"Length", "Loop", "Ease", "Blend", "Next", "Trigger", "On", "Send"};
constexpr std::string_view Negation = "not ";
constexpr float DefaultLength = 1;
constexpr Ease DefaultEase = Ease::InOutSine;

struct PropertyName {
    std::string_view name;
    Property property;
    int axis = Track::AllAxes;
};

// A name such as X or Roll drives one axis of its property and leaves the others alone; the rows
// without an axis drive the whole value.
constexpr PropertyName PropertyNames[] = {
    {"Position", Property::Position}, {"X", Property::Position, 0},     {"Y", Property::Position, 1},
    {"Z", Property::Position, 2},     {"Rotation", Property::Rotation}, {"Pitch", Property::Rotation, 0},
    {"Yaw", Property::Rotation, 1},   {"Roll", Property::Rotation, 2},  {"Scale", Property::Scale},
    {"ScaleX", Property::Scale, 0},   {"ScaleY", Property::Scale, 1},   {"ScaleZ", Property::Scale, 2},
    {"Active", Property::Active},     {"Color", Property::Color},       {"Alpha", Property::Alpha},
    {"Fill", Property::Fill},         {"Sprite", Property::Sprite},
};

// Takes the easing off the end of "Sails.Roll Linear" or "0.2 OutBack".
Ease TakeEase(std::string_view& text, Ease otherwise)
{
    const auto blank = text.rfind(' ');
    // Only a word that is the name of an ease is cut off. Otherwise the text stays whole, and a
    // wrong ending is reported by whoever parses the rest.
    const auto ease = blank == std::string_view::npos ? std::nullopt : ParseEnum<Ease>(text.substr(blank + 1));
    if (ease)
        text = text.substr(0, blank);
    return ease.value_or(otherwise);
}

float ReadTime(std::string_view text, const Value& place)
{
    const auto time = ParseNumber<float>(text);
    if (!time || *time < 0)
        place.Fail(fmt::format("\"{}\" is not a time", text));
    return *time;
}

std::vector<std::string> ReadNames(const Value& names)
{
    return names.IsList() ? FromValue<std::vector<std::string>>(names) : std::vector{names.AsText()};
}

float NaturalLength(const Clip& clip)
{
    float length = 0;
    // The last key is the latest, because ReadTrack refuses tracks that are empty or out of order.
    for (const Track& track : clip.tracks)
        length = std::max(length, track.keys.back().time);
    for (const Clip::Cue& cue : clip.cues)
        length = std::max(length, cue.time);
    return length;
}

} // namespace

std::shared_ptr<ClipSet> ClipSet::Load(const std::string& path)
{
    // A missing document gives null, while one with faults throws from the constructor.
    const Value* document = AssetStore::FindYaml(path);
    return document ? std::make_shared<ClipSet>(*document) : nullptr;
}

ClipSet::ClipSet(const Value& document)
{
    // ReadClipName hands out pointers into this list, so it has to be complete before the first
    // body is read. A clip answers to its own name until a Trigger setting replaces that.
    for (const auto& [name, body] : document.Entries())
        _clips.push_back({.name = name, .triggers = {name}});
    if (_clips.empty())
        document.Fail("there are no clips");

    for (Clip& clip : _clips) {
        const Value& body = document[clip.name];
        // A clip without a body is allowed; it has no tracks and a length of zero.
        if (body.IsNull())
            continue;
        for (const auto& entry : body.Entries()) {
            if (Contains(Settings, entry.key))
                ReadSetting(clip, entry.key, entry.value);
            else
                clip.tracks.push_back(ReadTrack(entry, body));
        }
        // A stated length is a minimum: with Length 1 and a last key at 1.5 the clip lasts 1.5.
        clip.length = std::max(clip.length, NaturalLength(clip));
    }
}

const Clip* ClipSet::Find(std::string_view name) const
{
    return FindBy(_clips, &Clip::name, name);
}

void ClipSet::ReadSetting(Clip& clip, const std::string& key, const Value& value)
{
    if (key == "Length") {
        clip.length = value.AsFloat();
    } else if (key == "Loop") {
        clip.loops = value.AsBool();
    } else if (key == "Blend") {
        clip.blend = value.AsFloat();
    } else if (key == "Next") {
        clip.next = ReadClipName(value);
    } else if (key == "Trigger") {
        clip.triggers = ReadNames(value);
    } else if (key == "On") {
        for (const auto& [condition, to] : value.Entries()) {
            // "not Open" becomes the parameter "Open" with the value false.
            const bool negated = condition.starts_with(Negation);
            clip.transitions.push_back({condition.substr(negated ? Negation.size() : 0), !negated, ReadClipName(to)});
        }
    } else if (key == "Send") {
        for (const auto& [time, events] : value.Entries()) {
            for (const std::string& event : ReadNames(events))
                clip.cues.push_back({ReadTime(time, events), event});
        }
    }
}

Track ClipSet::ReadTrack(const Value::Entry& entry, const Value& clip)
{
    const Value& keys = entry.value;
    std::string_view name = entry.key;
    // The nearest ease wins: that of a key, then the track's, the clip's and the default. Looking
    // it up in the body makes the order of the entries irrelevant.
    const Ease ease = TakeEase(name, clip.Find("Ease") ? FromValue<Ease>(clip["Ease"]) : DefaultEase);
    const auto dot = name.rfind('.');
    // "Sails.Roll" splits into the path "Sails" and the property "Roll". Without a dot the
    // position is npos, which wraps to 0 when 1 is added, so the whole name is the property.
    const auto* named = FindBy(PropertyNames, &PropertyName::name, name.substr(dot + 1));
    if (!named)
        keys.Fail(fmt::format("\"{}\" is nothing that a clip can set or animate", name));

    const std::string_view path = name.substr(0, dot == std::string_view::npos ? 0 : dot);
    // In "Sails?.Roll" the question mark makes the channel optional and is cut from the path.
    const bool optional = path.ends_with('?');
    const Channel channel{std::string(path.substr(0, path.size() - optional)), named->property, optional, keys};
    Track track{AddChannel(channel), named->axis, channel.IsStepped()};

    if (keys.IsMap()) {
        for (const auto& [when, value] : keys.Entries()) {
            std::string_view time = when;
            const Ease own = TakeEase(time, ease);
            track.keys.push_back({ReadTime(time, value), ReadKeyValue(track, value), own});
        }
    } else if (keys.IsList()) {
        // The last picture of a flip book needs its share of the time too.
        const int intervals = std::max(Count(keys.Items()) - (track.stepped ? 0 : 1), 1);
        const float length = clip.Find("Length") ? clip["Length"].AsFloat() : DefaultLength;
        // Spreads the keys evenly, with the number read so far as the index. At length 1, five
        // numbers land on 0, 0.25, 0.5, 0.75 and 1, while four pictures land on 0, 0.25, 0.5 and
        // 0.75. A single value sits at 0, since there is at least one interval.
        for (const Value& value : keys.Items())
            track.keys.push_back({length * Count(track.keys) / intervals, ReadKeyValue(track, value), ease});
    } else {
        track.keys.push_back({0, ReadKeyValue(track, keys)});
    }
    // Equal times pass and make a jump: from that moment on the later of the two keys counts.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time))
        keys.Fail("a track needs keys, in the order of their times");
    return track;
}

int ClipSet::AddChannel(Channel channel)
{
    for (int i = 0; i < Count(_channels); ++i) {
        // The first mention of a channel decides whether it is optional and where errors point;
        // later ones only get its index.
        if (_channels[i].path == channel.path && _channels[i].property == channel.property)
            return i;
    }
    _channels.push_back(std::move(channel));
    return Count(_channels) - 1;
}

Vec4 ClipSet::ReadKeyValue(const Track& track, const Value& value)
{
    // The number fills all four components, of which Sample takes the first for the track's axis.
    if (track.axis != Track::AllAxes)
        return Vec4(value.AsFloat());

    switch (_channels[track.channel].property) {
    case Property::Position:
    case Property::Rotation:
        // A lone number would be ambiguous for a place or an angle, so only 0 is accepted. Scale
        // enters below this check.
        if (value.IsNumber() && value.AsFloat() != 0)
            value.Fail("a key of this track is [x, y, z], or 0");
        [[fallthrough]];
    case Property::Scale: return {FromValue<Vec3>(value), 0};
    case Property::Active: return Vec4(value.AsBool());
    case Property::Color: {
        const auto color = FromValue<Color>(value);
        return {color.r, color.g, color.b, color.a};
    }
    case Property::Sprite:
        // The key holds the index of the sprite just added, so the third one read in the set gets
        // 2. A picture used twice is listed twice.
        _sprites.push_back(FromValue<std::shared_ptr<Sprite>>(value));
        return Vec4(static_cast<float>(_sprites.size() - 1));
    default: return Vec4(value.AsFloat());
    }
}

const Clip* ClipSet::ReadClipName(const Value& name) const
{
    const Clip* clip = Find(name.AsText());
    if (!clip)
        name.Fail(fmt::format("there is no clip \"{}\"", name.AsText()));
    return clip;
}

void Codec<std::shared_ptr<ClipSet>>::Read(std::shared_ptr<ClipSet>& target, const Value& value, const Reading&)
{
    // A map is a clip set written in place; anything else is taken as the path of an asset.
    target = value.IsMap() ? std::make_shared<ClipSet>(value) : AssetStore::Find<ClipSet>(value.AsText());
    if (!target)
        value.Fail(fmt::format("there are no clips at \"{}\"", value.AsText()));
}

} // namespace grellan
