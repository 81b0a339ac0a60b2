#include "host/data/Fields.h"

#include "host/core/Strings.h"
#include "host/data/Theme.h"

namespace grellan {

namespace {
constexpr std::string_view AxisNames = "xyzw";
}

int ReadEnum(const Value& value, std::span<const std::string_view> names)
{
    if (value.IsNumber())
        return value.AsInt();
    if (const auto member = detail::FindEnumName(names, value.AsText()))
        return *member;
    std::string choices;
    for (const std::string_view name : names) {
        if (!name.empty())
            choices.append(" ").append(name);
    }
    value.Fail(fmt::format("\"{}\" is none of:{}", Excerpt(value.AsText()), choices));
}

void ReadAxes(std::span<double> axes, const Value& value, const Reading& reading)
{
    if (reading.exact && !value.IsMap())
        throw Error("expected a map of the axes {}, found {}", AxisNames.substr(0, axes.size()), value.KindName());
    if (value.IsMap()) {
        for (const auto& [key, number] : value.Entries()) {
            const auto axis = key.size() == 1 ? AxisNames.find(key) : std::string_view::npos;
            if (axis < axes.size()) {
                if (reading.exact)
                    ExpectNumberOf<float>(number);
                axes[axis] = number.AsDouble();
            } else if (reading.strict) {
                number.Fail(fmt::format("there is no axis \"{}\"", key));
            }
        }
    } else if (value.IsNumber() && reading.strict) {
        std::ranges::fill(axes, value.AsDouble());
    } else if (value.Items().size() == axes.size()) {
        std::ranges::transform(value.Items(), axes.begin(), &Value::AsDouble);
    } else {
        value.Fail(fmt::format("expected {} numbers", axes.size()));
    }
}

Value WriteAxes(std::initializer_list<Value> axes)
{
    Value vector = Value::Map();
    auto& entries = vector.Entries();
    entries.reserve(axes.size());
    for (const Value& axis : axes)
        entries.push_back({std::string(1, AxisNames[entries.size()]), axis});
    return vector;
}

void Codec<Quat>::Read(Quat& target, const Value& value, const Reading& reading)
{
    if (value.IsList() && !reading.exact) {
        target = FromEuler(FromValue<Vec3>(value, reading));
        return;
    }
    Vec4 axes(target.x, target.y, target.z, target.w);
    ReadValue(axes, value, reading);
    target = Quat(axes.w, axes.x, axes.y, axes.z);
}

void Codec<Color>::Read(Color& target, const Value& value, const Reading& reading)
{
    if (value.IsList()) {
        const Vec4 c = value.Items().size() == 3 ? Vec4(FromValue<Vec3>(value), 1) : FromValue<Vec4>(value, reading);
        target = {c.r, c.g, c.b, c.a};
    } else if (const auto color = Theme::ParseColor(value.AsText())) {
        target = *color;
    } else {
        value.Fail(fmt::format("there is no colour \"{}\"", value.AsText()));
    }
}

} // namespace grellan
