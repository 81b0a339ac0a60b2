/*
 * Turns a scene document into a plain tree by merging entries into a target value, where later
 * ones win. Compose treats the document as a piece: ComposePiece fills in its parameters, then
 * Apply lays down the piece named by "Use" and puts the node's own entries on top. ApplyEntry
 * sorts those into properties, removals, children and components, and goes back through Apply for
 * children. Errors are raised with Fail on the value at fault.
 */
#include "host/scene/SceneFile.h"

#include "host/core/Lists.h"
#include "host/data/AssetStore.h"
#include "host/data/Theme.h"

#include <array>
#include <cctype>

namespace grellan::SceneFile {

namespace {

constexpr std::array<std::string_view, 6> Properties = {"Name", "Active", "Layer", "Position", "Rotation", "Scale"};
constexpr std::array<std::string_view, 3> Directives = {"Use", "With", "Parameters"};
// Bounds nested pieces and styles, so one that leads back to itself ends in an error rather than
// endless recursion.
constexpr int DeepestNesting = 32;

void Apply(Value& target, const Value& node, int depth);

// "$Name" alone becomes the argument, whatever it is; inside a longer text, it becomes the argument's text.
void SubstituteText(Value& value, const Value& arguments)
{
    std::string text = value.AsText();
    for (auto at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
        auto end = at + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
            ++end;
        // With Side given as Left, "Door $Side" becomes "Door Left". An unknown name stays as
        // written, dollar sign included.
        const Value* argument = arguments.Find(std::string_view(text).substr(at + 1, end - at - 1));
        if (!argument)
            continue;
        // Taking the argument itself keeps its type, so a list or map can be passed.
        if (end - at == text.size()) {
            value = *argument;
            return;
        }
        text.replace(at, end - at, argument->AsText());
    }
    Value result(std::move(text));
    result.CopyOrigin(value);
    value = std::move(result);
}

void Substitute(Value& value, const Value& arguments)
{
    if (value.IsText() && Contains(value.AsText(), '$')) {
        SubstituteText(value, arguments);
    } else if (value.IsList()) {
        for (Value& item : value.Items())
            Substitute(item, arguments);
    } else if (value.IsMap()) {
        for (Value::Entry& entry : value.Entries())
            Substitute(entry.value, arguments);
    }
}

Value ComposePiece(const Value& piece, const Value& given, int depth)
{
    Value arguments = piece["Parameters"];
    for (const auto& [name, argument] : given.Entries()) {
        // Only declared parameters are in the list, with their defaults, so a misspelt argument
        // fails here.
        if (!arguments.Find(name))
            argument.Fail(fmt::format("the piece has no parameter \"{}\"", name));
        arguments.Set(name, argument);
    }
    Value result = Value::Map();
    if (arguments.IsNull()) {
        Apply(result, piece, depth);
    } else {
        // The stored piece is shared between uses, so the arguments go into a copy. Filling them
        // in before Apply lets a piece hand its own parameters on through "With".
        Value filled = piece;
        Substitute(filled, arguments);
        Apply(result, filled, depth);
    }
    return result;
}

Value UsePiece(const Value& path, const Value& arguments, int depth)
{
    const Value* piece = AssetStore::FindYaml(path.AsText());
    if (!piece)
        path.Fail(fmt::format("there is no piece \"{}\"", path.AsText()));
    if (depth > DeepestNesting)
        path.Fail(fmt::format("the piece \"{}\" uses itself", path.AsText()));
    Value result = ComposePiece(*piece, arguments, depth + 1);
    // Otherwise Compose would find the piece's "Name" and not fall back to the using file's own.
    result.Remove("Name");
    return result;
}

void ApplyFields(Value& target, const Value& fields, int depth)
{
    if (const Value& name = fields["Style"]; !name.IsNull()) {
        const Value* style = Theme::FindStyle(name.AsText());
        if (!style || depth > DeepestNesting)
            name.Fail(fmt::format("there is no usable style \"{}\"", name.AsText()));
        // The style goes in first and the fields over it: a style with Size 10 and Color red,
        // under a field Size 12, gives Size 12 and Color red.
        ApplyFields(target, *style, depth + 1);
    }
    for (const auto& [key, value] : fields.Entries()) {
        if (key != "Style")
            target.Set(key, value);
    }
}

Value& Slot(Value& target, std::string_view key, const Value& origin)
{
    if (Value* existing = target.Find(key))
        return *existing;
    Value& added = target.Set(key, Value::Map());
    added.CopyOrigin(origin);
    return added;
}

void ApplyEntry(Value& target, std::string_view key, const Value& value, int depth)
{
    // Searching from 1 skips the leading slash: "/Header/Title" splits at 7 into the child
    // "/Header" and the key "/Title" within it. The child must exist already, from a piece or an
    // earlier entry.
    if (const auto slash = key.find('/', 1); IsChild(key) && slash != std::string_view::npos) {
        Value* child = target.Find(key.substr(0, slash));
        if (!child)
            value.Fail(fmt::format("there is no child \"{}\"", key.substr(1, slash - 1)));
        ApplyEntry(*child, key.substr(slash), value, depth);
    } else if (IsProperty(key)) {
        // Tested before "Remove", so an object can bear that word as its name.
        target.Set(key, value);
    } else if (value.IsText() && value.AsText() == "Remove") {
        if (!target.Remove(key))
            value.Fail(fmt::format("there is no \"{}\" to remove", key));
    } else if (IsChild(key)) {
        Apply(Slot(target, key, value), value, depth);
    } else {
        ApplyFields(Slot(target, key, value), value, depth);
    }
}

void Apply(Value& target, const Value& node, int depth)
{
    // A bare text is short for "Use" without arguments. Both forms replace the whole target,
    // dropping what an earlier piece put there.
    if (node.IsText()) {
        target = UsePiece(node, {}, depth);
        return;
    }
    if (const Value* piece = node.Find("Use"))
        target = UsePiece(*piece, node["With"], depth);
    else if (const Value* stray = node.Find("With"))
        stray->Fail("\"With\" needs a \"Use\" beside it");
    for (const auto& [key, value] : node.Entries()) {
        if (!Contains(Directives, key))
            ApplyEntry(target, key, value, depth);
    }
}

} // namespace

std::optional<Value> Compose(const std::string& path)
{
    const Value* document = AssetStore::FindYaml(path);
    if (!document)
        return std::nullopt;
    Value node = Compose(*document);
    if (!node.Find("Name"))
        node.Set("Name", path.substr(path.rfind('/') + 1));
    return node;
}

Value Compose(const Value& document)
{
    return ComposePiece(document, {}, 0);
}

bool IsChild(std::string_view key)
{
    return key.starts_with('/');
}

bool IsProperty(std::string_view key)
{
    return Contains(Properties, key);
}

} // namespace grellan::SceneFile
