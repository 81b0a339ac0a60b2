/*
 * Turns the keys of one part into geometry: ReadShape makes its pieces in the part's own space,
 * and ReadPlacements makes a matrix for each copy. One table links shape keys to the methods of
 * ShapeReader and also answers IsShapeKey, which must accept a key before ReadShape is called with
 * it, as an unknown key yields a null method pointer. Round shapes go through Turned, which deals
 * with arcs and stripes. Segment counts follow from the radius, the part's scale, the detail asked
 * for and the close-up.
 */
#include "host/render/model/PartShapes.h"

#include "host/data/Fields.h"
#include "host/render/model/Primitives.h"

namespace grellan::ModelFile {
namespace {

using namespace Primitives;

constexpr int FewestSides = 6;
constexpr int MostSides = 24;
// A shape with fewer sides than this may be meant as a polygon, and stays one in a close-up.
constexpr int FewestRoundSides = 9;
// Limits a single row or ring, not the product of several repeats.
constexpr int MostRepeats = 4096;
// An edge with this radius needs two segments to look round.
constexpr float BroadEdge = 0.15f;

Mat4 Move(Vec3 offset)
{
    return Compose(offset, NoRotation, Vec3(1));
}

Mat4 Turn(Vec3 degrees)
{
    return Compose(Vec3(0), FromEuler(degrees), Vec3(1));
}

Mat4 Stretch(Vec3 scale)
{
    return Compose(Vec3(0), NoRotation, scale);
}

template <class T>
T Option(const Value& part, std::string_view key, T otherwise)
{
    const Value* value = part.Find(key);
    return value ? FromValue<T>(*value) : otherwise;
}

int CountOf(const Value& value, int least, int most)
{
    if (value.AsInt() < least || value.AsInt() > most)
        value.Fail(fmt::format("expected a count from {} to {}", least, most));
    return value.AsInt();
}

std::vector<float> NumbersOf(const Value& value, std::size_t least, std::size_t most)
{
    if (value.Items().size() < least || value.Items().size() > most)
        value.Fail(fmt::format("expected {} to {} numbers", least, most));
    return FromValue<std::vector<float>>(value);
}

// Written as a negated test so that NaN, which fails every comparison, is refused along with zero
// and negative sizes.
template <class T>
T SizeOf(const Value& value)
{
    const T size = FromValue<T>(value);
    if (!glm::all(glm::greaterThan(size, T(0))))
        value.Fail("a size must be above 0");
    return size;
}

// Reads one shape: _value belongs to the shape's key, _part holds the options beside it. Both are
// references, so a reader must not outlive the part.
class ShapeReader {
public:
    using Shapes = std::vector<Shape>;

    ShapeReader(const Value& part, const Value& value, Fineness fineness)
        : _part(part), _value(value), _fineness(fineness), _rounding(std::max(Option(part, "round", 0.0f), 0.0f))
    {}

    Shapes ReadBox() const { return {Box(SizeOf<Vec3>(_value), _rounding, EdgeSteps())}; }
    Shapes ReadQuad() const { return {Quad(SizeOf<Vec2>(_value))}; }
    // The last argument is how many sides around go with one step of the profile: 2 for the half
    // circle of a sphere, 4 for the quarter circle of a dome. That keeps the segments about as
    // tall as they are wide.
    Shapes ReadSphere() const { return Ellipsoid(SphereProfile, 2); }
    Shapes ReadDome() const { return Ellipsoid(DomeProfile, 4); }

    Shapes ReadDisc() const
    {
        const float radius = _value.AsFloat();
        // Running from the rim to the centre agrees with the upward normals.
        return Turned({{{radius, 0}, {0, 1}}, {{0, 0}, {0, 1}}}, radius, false);
    }

    Shapes ReadCylinder() const
    {
        const auto n = NumbersOf(_value, 2, 3);
        // Two numbers are radius and height, three are bottom radius, top radius and height. With
        // two, n[n.size() - 2] is n[0] again, so both ends are equally wide.
        return Tapered(n[0], n[n.size() - 2], n.back());
    }

    Shapes ReadCone() const
    {
        const Vec2 size = SizeOf<Vec2>(_value);
        return Tapered(size.x, 0, size.y);
    }

    Shapes ReadTorus() const
    {
        const Vec2 radii = SizeOf<Vec2>(_value);
        // The tube's segments follow its own radius, even when "sides" is given; that key only
        // sets the segments around the ring.
        return Turned(TorusProfile(radii.x, radii.y, SidesFor(radii.y)), radii.x + radii.y, false);
    }

    Shapes ReadLathe() const
    {
        const auto points = Outline(false);
        return Turned(FreeProfile(points), std::ranges::max(points, {}, [](Vec2 point) { return point.x; }).x, false);
    }

    Shapes ReadPrism() const { return {Prism(Outline(true), Thickness("depth"), _rounding)}; }

    Shapes ReadSlab() const
    {
        const float height = Thickness("height");
        Shape slab = Prism(Outline(true), height, _rounding);
        // A prism is centred on its depth along z. Turning it lays it flat, and half its height
        // lifts it to stand on y = 0.
        slab.Transform(Move({0, height / 2, 0}) * Turn({90, 0, 0}));
        return {slab};
    }

private:
    int EdgeSteps() const
    {
        // Rounding 0.1 at scale 2 measures 0.2, which is broad and gets two segments; a close-up
        // of 3 makes that 6, the upper limit.
        return std::clamp(
            RoundToInt((_rounding * _fineness.Scale < BroadEdge ? 1 : 2) * _fineness.Detail * _fineness.CloseUp), 1,
            MostSides / 4);
    }

    // The gap between a circle and its polygon stays the same when the sides grow with the root of the radius.
    int SidesFor(float radius) const
    {
        // Radius 1 at scale 1 gives 18 sides. Radius 4 would give 36 and is held at 24, though
        // detail and close-up can still raise it to 48. Halving before rounding and doubling after
        // keeps the count even until the close-up is applied.
        const float sides =
            std::clamp<float>(18 * std::sqrt(std::abs(radius) * _fineness.Scale), FewestSides, MostSides);
        return Refined(std::clamp(2 * RoundToInt(sides * _fineness.Detail / 2), FewestSides, 2 * MostSides));
    }

    int Refined(int sides) const
    {
        // A close-up never lowers the count: 18 sides become 36 at 2 and 48 at 4, while a
        // requested 100 stays 100.
        return std::max(sides, std::min(RoundToInt(sides * _fineness.CloseUp), 2 * MostSides));
    }

    int Sides(float radius) const
    {
        const Value* sides = _part.Find("sides");
        if (!sides)
            return SidesFor(radius);
        const int count = CountOf(*sides, 3, 256);
        // Spheres and domes are refined even with few sides, as they are not meant as polygons.
        return count >= FewestRoundSides || _part.Find("sphere") || _part.Find("dome") ? Refined(count) : count;
    }

    float Thickness(std::string_view key) const
    {
        const float thickness = Option(_part, key, 0.0f);
        // An absent key reads as 0 and fails here too, which makes it compulsory.
        if (!(thickness > 0))
            _value.Fail(fmt::format("this shape needs a {} above 0", key));
        return thickness;
    }

    std::vector<Vec2> Outline(bool closed) const
    {
        auto points = FromValue<std::vector<Vec2>>(_value);
        if (points.size() < (closed ? 3 : 2))
            _value.Fail("the outline has too few points");
        // Each pass doubles the points of a closed outline, so 4 points grow to 64 after the
        // permitted 4 passes.
        for (int passes = _part.Find("smooth") ? CountOf(_part["smooth"], 0, 4) : 0; passes > 0; --passes)
            points = Smooth(points, closed);
        return points;
    }

    Shapes Ellipsoid(Profile (*profile)(float, int), int sidesPerStep) const
    {
        const Vec3 radii = SizeOf<Vec3>(_value);
        const float radius = std::max({radii.x, radii.y, radii.z});
        // Builds a sphere of the largest radius and then shrinks the other axes, so the longest
        // one decides the fineness. With 18 sides a sphere gets 9 steps and a dome 4.
        Shapes shapes = Turned(profile(radius, std::max(2, (Sides(radius) + 1) / sidesPerStep)), radius, true);
        for (Shape& shape : shapes)
            shape.Transform(Stretch(radii / radius));
        return shapes;
    }

    Shapes Tapered(float bottom, float top, float height) const
    {
        // Either radius may be 0, which makes a point, but the height may not.
        if (!(bottom >= 0 && top >= 0 && height > 0))
            _value.Fail("a size must be above 0");
        return Turned(CylinderProfile(bottom, top, height, _rounding, EdgeSteps()), std::max(bottom, top), true);
    }

    Shapes Turned(const Profile& profile, float radius, bool convex) const
    {
        const float arc = std::clamp(Option(_part, "arc", 360.0f), 1.0f, 360.0f);
        // A partial arc is centred on angle 0, where Lathe faces +z: 90 degrees run from -45 to
        // 45.
        const float from = arc < 360 ? -arc / 2 : 0;
        const int sides = std::max(2, CeilToInt(Sides(radius) * arc / 360));
        const Value* stripes = _part.Find("stripes");
        if (!stripes) {
            Shape shape = Lathe(profile, sides, from, arc);
            // Lathe adds no walls where a partial turn is cut, so only a full turn encloses its
            // inside.
            shape.IsConvex = convex && arc == 360;
            return {shape};
        }
        // The pattern must close on itself, and a close-up must show the same stripes as the town does.
        const int colors = std::max<int>(stripes->Items().size(), 1);
        const int width = _part.Find("stripe") ? CountOf(_part["stripe"], 1, 64) : 1;
        // Counted with detail and close-up at 1, so neither changes the number of stripes. For
        // example, 18 segments, stripes 3 wide and 2 colours give 18 / 3 / 2 = 3 rounds of the
        // pattern, or 6 stripes of 60 degrees. Detail and close-up only add segments within each
        // stripe.
        const float segments = ShapeReader(_part, _value, {.Scale = _fineness.Scale}).Sides(radius) * arc / 360;
        const int count = colors * std::max(1, RoundToInt(segments / width / colors));
        Shapes shapes;
        for (int i = 0; i < count; ++i)
            shapes.push_back(Lathe(profile, std::max(width, sides / count), from + arc * i / count, arc / count));
        return shapes;
    }

    const Value& _part;
    const Value& _value;
    Fineness _fineness;
    float _rounding;
};

using ReadFunction = std::vector<Shape> (ShapeReader::*)() const;

ReadFunction FindReader(std::string_view key)
{
    static constexpr std::pair<std::string_view, ReadFunction> Readers[] = {
        {"box", &ShapeReader::ReadBox},     {"sphere", &ShapeReader::ReadSphere},
        {"dome", &ShapeReader::ReadDome},   {"cylinder", &ShapeReader::ReadCylinder},
        {"cone", &ShapeReader::ReadCone},   {"torus", &ShapeReader::ReadTorus},
        {"lathe", &ShapeReader::ReadLathe}, {"prism", &ShapeReader::ReadPrism},
        {"slab", &ShapeReader::ReadSlab},   {"quad", &ShapeReader::ReadQuad},
        {"disc", &ShapeReader::ReadDisc},
    };
    for (const auto& [name, read] : Readers)
        if (name == key)
            return read;
    return nullptr;
}

Mat4 OwnPlacement(const Value& part)
{
    const Value& rotate = part["rotate"];
    // A single number is a turn about the vertical axis; a list gives all three angles.
    const Vec3 angles = rotate.IsNumber() ? Vec3(0, rotate.AsFloat(), 0) : Option(part, "rotate", Vec3(0));
    const Vec3 scale = Option(part, "scale", Vec3(1));
    // One zero factor would flatten the part and leave its matrix without an inverse. Negative
    // factors pass.
    if (scale.x * scale.y * scale.z == 0)
        part["scale"].Fail("a scale cannot be 0");
    return Compose(Option(part, "at", Vec3(0)), FromEuler(angles), scale);
}

// Replaces the placements by `count` copies of each, as `copy(index, placement)` gives them.
void Multiply(std::vector<Mat4>& placements, int count, const auto& copy)
{
    // Copies run through all earlier placements before the index advances: a row of 3 mirrored
    // once yields the row as 0 to 2 and its reflection as 3 to 5. Colour lists follow this order.
    // A count of 0 leaves no placements, so the part vanishes.
    std::vector<Mat4> copies;
    for (int i = 0; i < count; ++i)
        for (const Mat4& placement : placements)
            copies.push_back(copy(i, placement));
    placements = std::move(copies);
}

void RepeatInRows(std::vector<Mat4>& placements, const Value& row)
{
    // A list of rows applies each to the result of the one before, so rows of 3 and 4 make a grid
    // of 12.
    if (!row.Items().empty() && row.Items()[0].IsList()) {
        for (const Value& each : row.Items())
            RepeatInRows(placements, each);
        return;
    }
    const Vec4 n = FromValue<Vec4>(row);
    Multiply(placements, CountOf(row.Items()[0], 1, MostRepeats), [&](int i, const Mat4& placement) {
        // The step is applied after the placement, so the part's own rotation and scale do not
        // affect it. A row of [3, 2, 0, 0] stands at x offsets 0, 2 and 4.
        return Move(Vec3(n[1], n[2], n[3]) * static_cast<float>(i)) * placement;
    });
}

void RepeatOnSpots(std::vector<Mat4>& placements, const Value& spots)
{
    Multiply(placements, spots.Items().size(), [&](int i, const Mat4& placement) {
        // A spot is an offset, then optionally a turn about y and a scale.
        const auto n = NumbersOf(spots.Items()[i], 3, 5);
        const Vec3 origin = placement[3];
        const Quat turn = FromEuler({0, n.size() > 3 ? n[3] : 0, 0});
        // Moving to the origin first makes the copy turn and grow in place. A part at x = 1 on a
        // spot with offset 5 and scale 2 stands at 6, not at 7.
        return Compose(origin + Vec3(n[0], n[1], n[2]), turn, Vec3(n.size() > 4 ? n[4] : 1)) * Move(-origin) *
               placement;
    });
}

void RepeatInRing(std::vector<Mat4>& placements, const Value& ring)
{
    // A plain count spreads copies over the full circle, 4 of them at 0, 90, 180 and 270 degrees.
    // A list gives count and step: [3, 30] places them at 0, 30 and 60.
    const std::optional step = ring.IsList() ? std::optional(FromValue<Vec2>(ring).y) : std::nullopt;
    const int count = CountOf(step ? ring.Items()[0] : ring, 1, MostRepeats);
    Multiply(placements, count, [&](int i, const Mat4& placement) {
        // Turns about the y axis around the part, so a copy only moves if it stands off that axis.
        return Turn({0, step.value_or(360.0f / count) * i, 0}) * placement;
    });
}

void Mirror(std::vector<Mat4>& placements, const Value& axes)
{
    for (const char axis : axes.AsText()) {
        if (axis < 'x' || axis > 'z')
            axes.Fail("a mirror is made of x, y and z");
        Vec3 flip(1);
        flip[axis - 'x'] = -1;
        // Each letter doubles the placements and keeps the originals, so "xz" gives four.
        Multiply(placements, 2,
                 [&](int i, const Mat4& placement) { return i ? Stretch(flip) * placement : placement; });
    }
}

// Measures all pieces together, so stripes move as one. Only the height is centred.
void Centre(std::span<Shape> shapes)
{
    Bounds bounds;
    for (const Shape& shape : shapes)
        for (const Shape::Point& point : shape.Points)
            bounds.Include(point.Position);
    for (Shape& shape : shapes)
        shape.Transform(Move({0, -bounds.Center().y, 0}));
}

} // namespace

bool IsShapeKey(std::string_view key)
{
    return FindReader(key) != nullptr;
}

std::vector<Shape> ReadShape(const Value& part, const Value::Entry& shape, Fineness fineness)
{
    // Facets are part of the design, so a close-up must not add any.
    const bool flat = Option(part, "flat", false);
    // Flat shapes drop the file's detail along with the close-up and keep only the scale.
    auto shapes = std::invoke(FindReader(shape.key),
                              ShapeReader(part, shape.value, flat ? Fineness{.Scale = fineness.Scale} : fineness));
    if (Option(part, "centered", false))
        Centre(shapes);
    if (flat)
        std::ranges::transform(shapes, shapes.begin(), &Shape::Faceted);
    return shapes;
}

std::vector<Mat4> ReadPlacements(const Value& part)
{
    using Repeater = void (*)(std::vector<Mat4>&, const Value&);
    // The order here decides how repeats nest, whatever order the file lists them in. Each one
    // works on the results of those before it, so a row of 3 in a ring of 4 gives 12 copies.
    static constexpr std::pair<std::string_view, Repeater> Repeats[] = {
        {"row", RepeatInRows}, {"spots", RepeatOnSpots}, {"ring", RepeatInRing}, {"mirror", Mirror}};
    std::vector placements{OwnPlacement(part)};
    for (const auto& [key, repeat] : Repeats)
        if (const Value* value = part.Find(key))
            repeat(placements, *value);
    return placements;
}

} // namespace grellan::ModelFile
