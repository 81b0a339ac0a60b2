/*
 * Checks how scene files in YAML become objects: pieces with parameters, overrides, styles,
 * references, bound events and error messages. The fixture registers two component classes and
 * writes the pieces that the tests build from. Most tests build a small scene from text, find a
 * jar in it by path and compare its fields.
 */
#include "host/data/ClassRegistry.h"
#include "host/scene/BoundEvent.h"
#include "support/HostTest.h"

namespace grellan {
namespace {

enum class Flavour { Plain, Mint, Cherry };

class Jar : public Component {
    CLASS(Jar, Component);

public:
    int Sweets = 0;
    Flavour Taste = Flavour::Plain;
    Color Tint;
    Ref<Jar> Twin;
    Ref<SceneObject> Lid;
    BoundEvent OnOpened;

    const std::string& Label() const { return _label; }

private:
    void Empty() { Sweets = 0; }
    void Fill(int count) { Sweets += count; }

    std::string _label;
    // Scene files can set the fields listed here, and events can call the actions below by name.
    // The member _label is written as Label in a file.
    FIELDS(Sweets, Taste, Tint, Twin, Lid, OnOpened, _label);
    ACTIONS(Empty, Fill);
};

// Stands in wherever a Jar is asked for: JarAt finds it, Twin may refer to it, and the action
// Jar.Empty works on it.
class BigJar : public Jar {
    CLASS(BigJar, Jar);
};

class SceneFileTest : public HostTest {
protected:
    SceneFileTest()
    {
        ClassRegistry::Add<Jar, BigJar>();
        WriteAsset("theme.yaml", "Colors: {red: '#ff0000'}\nStyles: {Full: {Sweets: 9, Tint: red 0.5}}");
        WriteAsset("Loop.yaml", "/Again: Loop");
        WriteAsset("Shelf.yaml", R"(
            Parameters: {Count: 1, Word: plain}
            Jar: {Sweets: $Count, Label: a $Word jar, Lid: Lid, Twin: Spare}
            /Lid:
            /Spare:
              BigJar: {Sweets: 2, Taste: Mint, OnOpened: [Jar.Empty, ..@Jar.Fill(5)]}
              /Sticker:
        )");
    }

    static Ref<Jar> JarAt(const Ref<SceneObject>& root, std::string_view path)
    {
        return root->Find(path)->GetComponent<Jar>();
    }
};

TEST_F(SceneFileTest, PiecesTakeParametersOverridesAndStyles)
{
    const auto root = Build(R"(
        Layer: Pantry
        /Left: Shelf
        /Right:
          Use: Shelf
          With: {Count: 7, Word: sticky}
          Position: [1, 2, 3]
          /Spare: {BigJar: {Style: Full, Sweets: 8}}
          /Spare/Sticker: Remove
    )");
    EXPECT_EQ(JarAt(root, "Left")->Sweets, 1);
    EXPECT_EQ(JarAt(root, "Right")->Sweets, 7);
    EXPECT_EQ(JarAt(root, "Right")->Label(), "a sticky jar");

    const auto spare = JarAt(root, "Right/Spare");
    // The object's own 8 wins over the 9 from the style Full. Taste still comes from the piece,
    // and the tint from the style.
    EXPECT_EQ(spare->Sweets, 8);
    EXPECT_EQ(spare->Taste, Flavour::Mint);
    EXPECT_EQ(spare->Tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(spare->Object().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(spare->Object().GetLayer().Name(), "Pantry");
    EXPECT_TRUE(root->Find("Left/Sticker"));
    EXPECT_FALSE(root->Find("Right/Sticker"));
    // The left shelf has a Spare too, so the search must start close to the jar that refers to it.
    EXPECT_EQ(JarAt(root, "Right")->Twin, spare) << "A reference finds the nearest object of its name";
}

TEST_F(SceneFileTest, ACopyPointsIntoItselfButKeepsOutsideReferences)
{
    const auto root = Build("/Table:\n/Shelf: {Use: Shelf, Jar: {Lid: Table}}");
    const auto original = JarAt(root, "Shelf");
    const auto copy = Instantiate(original);

    EXPECT_EQ(copy->Lid, root->Find("Table"));
    EXPECT_EQ(copy->Twin->Object().Parent(), &copy->Object());
    // The event empties the copied Spare, then adds 5 to the Jar on its parent, which goes from 1
    // to 6. The originals must keep 1 and 2, or the copy's event would still point at them.
    copy->Twin->OnOpened();
    EXPECT_EQ(copy->Twin->Sweets, 0);
    EXPECT_EQ(copy->Sweets, 6);
    EXPECT_EQ(original->Sweets, 1);
    EXPECT_EQ(original->Twin->Sweets, 2);
}

TEST_F(SceneFileTest, TemplatesStayOutsideTheScene)
{
    const auto jar = Build("Jar: {Twin: {Template: Shelf}}")->GetComponent<Jar>();
    // The root alone is counted, although the template it refers to has been loaded.
    EXPECT_EQ(Scene::ObjectCount(), 1);
    EXPECT_FALSE(jar->Twin->IsLive());
    EXPECT_TRUE(Instantiate(jar->Twin)->IsLive());

    const std::string folder = assetFolder.Path();
    // The path climbs out of the asset folder and back in by the folder's own name, so it would
    // reach Shelf.yaml if followed. It must be refused even so.
    EXPECT_FALSE(Scene::FindTemplate(".." + folder.substr(folder.rfind('/')) + "/Shelf"));
}

TEST_F(SceneFileTest, MistakesNameTheirFileAndLineAndLeaveNothingBehind)
{
    const std::pair<std::string, std::string> mistakes[] = {
        {"\nJug:", "test.yaml:2: there is no component \"Jug\""},
        {"Jar:\n  Sweats: 1", "test.yaml:2: Jar has no field \"Sweats\""},
        {"Jar:\n\n  Sweets: many", "test.yaml:3: expected a number"},
        {"Jar: {Lid: Nowhere}", "test.yaml:1: there is no SceneObject \"Nowhere\""},
        {"Jar: {Twin: Lid}\n/Lid:", "test.yaml:1: there is no Jar \"Lid\""},
        {"Jar: {Taste: Salty}", "none of: Plain Mint Cherry"},
        {"Jar: {Tint: mauve}", "there is no colour \"mauve\""},
        {"Jar: {OnOpened: Jar.Smash}", "Jar has no action \"Smash\""},
        {"/A:\n/A:", "test.yaml:2: \"/A\" is given twice"},
        {"/A/B:", "there is no child \"A\""},
        {"Use: Cupboard", "there is no piece \"Cupboard\""},
        {"Use: Shelf\nWith: {Cont: 1}", "test.yaml:2: the piece has no parameter \"Cont\""},
        {"Use: Loop", "Loop.yaml:1: the piece \"Loop\" uses itself"},
        {"Jar: {Sweets: [}", "test.yaml:1:"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { Build(mistake.first); }, FailsWith(mistake.second));
    // A build that fails halfway must take back the objects it had already made.
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

} // namespace
} // namespace grellan
