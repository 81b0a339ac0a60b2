/*
 * Turns a YAML model file into one mesh by walking its nested parts depth first. Each level works
 * on its own copy of a context of transform, paint, palette and fineness, so what a part sets
 * reaches the parts inside it but not its siblings. Shapes from groups and nested models alike go
 * into a single builder, which merges them once the walk is over. The checks count on Fail not
 * returning, because the code after them uses the value they tested.
 */
#include "host/render/model/ModelFile.h"

#include "host/core/Lists.h"
#include "host/data/Fields.h"
#include "host/render/model/MeshBuilder.h"
#include "host/render/model/PartShapes.h"

namespace grellan {
namespace ModelFile {
namespace {

// Counts models within models only; nested "parts" groups do not add to it.
constexpr int DeepestNesting = 16;
constexpr int MostSlots = 16;
constexpr std::string_view FileKeys[] = {"parts", "colors", "slots", "detail"};
// SubjectOf takes a key that is not listed here for the part's shape, so a new option must be
// added here as well as where it is read.
constexpr std::string_view OptionKeys[] = {"round",    "smooth", "sides",  "arc",    "stripes", "stripe", "flat",
                                           "depth",    "height", "scale",  "rotate", "at",      "row",    "spots",
                                           "ring",     "mirror", "color",  "colors", "top",     "gloss",  "glow",
                                           "centered", "slot",   "detail", "ink"};

using Palette = std::map<std::string, Color, std::less<>>;

// What a part takes over from the groups and models around it.
struct Context {
    Mat4 Transform{1};
    grellan::Paint Paint;
    // Points at the palette held by the running AddFile call, so a context must not outlive that
    // call.
    const Palette* Colors = nullptr;
    ModelFile::Fineness Fineness;
    int Nesting = 0;
};

// The palette comes first, so a model can give a built-in colour name another meaning.
Color ReadColor(const Value& name, const Palette& palette)
{
    const auto own = palette.find(name.AsText());
    return own != palette.end() ? own->second : FromValue<Color>(name);
}

// One colour, or the next of a list.
Color PickColor(const Value& colors, std::size_t turn, const Palette& palette)
{
    // An empty list goes to ReadColor whole, since the remainder by its size would divide by zero.
    // Otherwise turns wrap: with three colours, turn 4 takes the one at index 1.
    const bool several = colors.IsList() && !colors.Items().empty();
    return ReadColor(several ? colors.Items()[turn % colors.Items().size()] : colors, palette);
}

int ReadSlot(const Value& slot)
{
    if (slot.AsInt() < 0 || slot.AsInt() > MostSlots)
        slot.Fail("there is no such slot");
    return slot.AsInt();
}

// A part has exactly one subject: a shape, "parts" or "model".
const Value::Entry& SubjectOf(const Value& part)
{
    const Value::Entry* subject = nullptr;
    for (const Value::Entry& entry : part.Entries()) {
        if (Contains(OptionKeys, entry.key))
            continue;
        if (!IsShapeKey(entry.key) && entry.key != "parts" && entry.key != "model")
            entry.value.Fail(fmt::format("a part has no \"{}\"", entry.key));
        if (subject)
            entry.value.Fail(fmt::format("a part cannot be both \"{}\" and \"{}\"", subject->key, entry.key));
        subject = &entry;
    }
    if (!subject)
        part.Fail("the part has no shape");
    return *subject;
}

// Options the part lacks keep the value of the group around it. "top" is not among them: AddShape
// reads it, so a group cannot hand it down.
Context Narrow(Context context, const Value& part, const Mat4& placement, std::size_t copy)
{
    // On the right, the placement applies first and the surrounding transform after it.
    context.Transform *= placement;
    if (const Value* color = part.Find("color"))
        context.Paint.Color = PickColor(*color, copy, *context.Colors);
    if (const Value* gloss = part.Find("gloss"))
        context.Paint.Gloss = gloss->AsFloat();
    if (const Value* glow = part.Find("glow"))
        context.Paint.Unlit = glow->AsBool();
    if (const Value* slot = part.Find("slot"))
        context.Paint.Slot = ReadSlot(*slot);
    if (const Value* ink = part.Find("ink")) {
        context.Paint.InkWidth = ink->AsFloat();
        context.Paint.InkColor = ReadColor(Value("ink"), *context.Colors);
    }
    if (const Value* detail = part.Find("detail"))
        context.Fineness.Detail *= detail->AsFloat();
    return context;
}

class Reader {
public:
    std::shared_ptr<Mesh> Read(const Value& file, float closeUp)
    {
        AddFile(file, {}, {.Fineness = {.CloseUp = closeUp}});
        // Only the outermost file's "slots" counts; AddFile accepts the key in nested models but
        // does not read it.
        return _builder.Build(file.Find("slots") ? std::max(ReadSlot(file["slots"]), 1) : 1);
    }

private:
    void AddFile(const Value& file, Palette palette, Context context)
    {
        for (const auto& [key, value] : file.Entries())
            if (!Contains(FileKeys, key))
                value.Fail(fmt::format("a model has no \"{}\"", key));
        // emplace keeps an existing entry, so colours handed in by the part that uses the model
        // win over the file's own. A colour may also name one already in the palette.
        if (const Value* colors = file.Find("colors"))
            for (const auto& [name, color] : colors->Entries())
                palette.emplace(name, ReadColor(color, palette));
        if (const Value* detail = file.Find("detail"))
            context.Fineness.Detail *= detail->AsFloat();
        if (!file.Find("parts"))
            file.Fail("the model has no parts");
        context.Colors = &palette;
        AddParts(file["parts"], context);
    }

    void AddParts(const Value& parts, const Context& context)
    {
        for (const Value& part : parts.Items()) {
            const Value::Entry& subject = SubjectOf(part);
            const std::vector<Mat4> placements = ReadPlacements(part);
            // The index of the copy selects from colour lists, so repeats can alternate. A group
            // is walked anew for each copy.
            for (std::size_t copy = 0; copy < placements.size(); ++copy) {
                const Context inner = Narrow(context, part, placements[copy], copy);
                if (subject.key == "parts")
                    AddParts(subject.value, inner);
                else if (subject.key == "model")
                    AddModel(part, subject.value, inner, copy);
                else
                    AddShape(part, subject, inner, copy);
            }
        }
    }

    void AddModel(const Value& part, const Value& path, Context context, std::size_t copy)
    {
        const Value* file = AssetStore::FindYaml(path.AsText());
        if (!file)
            path.Fail(fmt::format("there is no model at \"{}\"", path.AsText()));
        // The context is a copy, so this measures depth along one path, not the number of models
        // used. The 17th level fails, which ends a model that includes itself.
        if (++context.Nesting > DeepestNesting)
            path.Fail("the model contains itself");
        Palette replaced;
        // Looked up in the outer palette, before AddFile switches to the model's own.
        if (const Value* colors = part.Find("colors"))
            for (const auto& [name, color] : colors->Entries())
                replaced[name] = PickColor(color, copy, *context.Colors);
        AddFile(*file, std::move(replaced), context);
    }

    void AddShape(const Value& part, const Value::Entry& subject, const Context& context, std::size_t copy)
    {
        Fineness fineness = context.Fineness;
        // The radius of a transformed unit sphere stands for the part's scale, so enlarged parts
        // get finer curves.
        fineness.Scale = BoundingSphere{{}, 1}.Transformed(context.Transform).Radius;
        Paint paint = context.Paint;
        if (const Value* top = part.Find("top"))
            paint.Top = PickColor(*top, copy, *context.Colors);
        std::size_t stripe = 0;
        for (Shape& shape : ReadShape(part, subject, fineness)) {
            // The pieces arrive in order around the shape, so counting them gives neighbouring
            // stripes successive colours.
            if (const Value* stripes = part.Find("stripes"))
                paint.Color = PickColor(*stripes, stripe++, *context.Colors);
            _builder.Add(std::move(shape), paint, context.Transform);
        }
    }

    MeshBuilder _builder;
};

} // namespace

std::shared_ptr<Mesh> Build(const std::string& path, float closeUp)
{
    const Value* file = AssetStore::FindYaml(path);
    return file ? Reader().Read(*file, closeUp) : nullptr;
}

} // namespace ModelFile

std::shared_ptr<Mesh> Mesh::Load(const std::string& path)
{
    return ModelFile::Build(path);
}

} // namespace grellan
