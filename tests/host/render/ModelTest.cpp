#include "host/render/model/ModelFile.h"
#include "support/HostTest.h"

namespace grellan {
namespace {

class ModelTest : public HostTest {
protected:
    std::shared_ptr<Mesh> Model(const std::string& parts)
    {
        const std::string path = fmt::format("Model{}", ++_models);
        WriteAsset(path + ".yaml", "parts:\n  - " + parts);
        return ModelFile::Build(path);
    }

private:
    int _models = 0;
};

// Holds only for a surface without holes whose every triangle faces outwards.
float VolumeOf(const Mesh& mesh)
{
    const Vec3 anywhere(3, -5, 7);
    float volume = 0;
    for (const auto& [corners, plane] : mesh.Triangles) {
        const auto corner = [&](int i) { return mesh.Vertices[corners[i]].Position; };
        const float area = glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        volume -= area * glm::dot(plane, Vec4(anywhere, 1)) / 3;
    }
    return volume;
}

TEST_F(ModelTest, PrimitivesAreClosedFaceOutwardsAndStandWhereTheyShould)
{
    const struct {
        const char* part;
        float volume;
        Vec3 min, max;
    } cases[] = {
        {"{box: [1, 2, 3]}", 6, {-0.5, 0, -1.5}, {0.5, 2, 1.5}},
        {"{box: 2, round: 0.1, centered: true}", 7.9f, {-1, -1, -1}, {1, 1, 1}},
        {"{box: 1, scale: [-1, 1, 2], rotate: 90, at: [5, 0, 0], flat: true}", 2, {4, 0, -0.5}, {6, 1, 0.5}},
        {"{sphere: [1, 2, 1], sides: 48}", 8.38f, {-1, -2, -1}, {1, 2, 1}},
        {"{dome: 1, sides: 48}", 2.09f, {-1, 0, -1}, {1, 1, 1}},
        {"{cylinder: [1, 2], sides: 48, stripes: [white, black]}", 6.28f, {-1, 0, -1}, {1, 2, 1}},
        {"{cylinder: [1, 4], round: 9, detail: 3}", 10.47f, {-1, 0, -1}, {1, 4, 1}},
        {"{cone: [1, 3], sides: 48}", 3.14f, {-1, 0, -1}, {1, 3, 1}},
        {"{torus: [2, 0.5], detail: 4}", 9.87f, {-2.5, -0.5, -2.5}, {2.5, 0.5, 2.5}},
        {"{lathe: [[0, 1], [1, 1], [1, 0], [0, 0]], sides: 48}", 3.14f, {-1, 0, -1}, {1, 1, 1}},
        {"{prism: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, round: 0.05}", 6, {0, 0, -1}, {2, 2, 1}},
        {"{slab: [[0, 0], [2, 0], [0, 3]], height: 1}", 3, {0, 0, 0}, {2, 1, 3}},
        {"{box: 1, row: [[2, 2, 0, 0], [3, 0, 0, 2]]}", 6, {-0.5, 0, -0.5}, {2.5, 1, 4.5}},
        {"{box: 1, at: [0, 0, 2], ring: [2, 90]}", 2, {-0.5, 0, -0.5}, {2.5, 1, 2.5}},
        {"{parts: [{box: 1, at: [2, 0, 3]}], mirror: xz}", 4, {-2.5, 0, -3.5}, {2.5, 1, 3.5}},
        {"{box: 1, at: [1, 0, 0], spots: [[0, 0, 0], [4, 0, 0, 90, 2]]}", 9, {0.5, 0, -1}, {6, 2, 1}},
    };
    for (const auto& [part, volume, min, max] : cases) {
        SCOPED_TRACE(part);
        const auto mesh = Model(part);
        EXPECT_NEAR(VolumeOf(*mesh), volume, volume * 0.02f);
        EXPECT_LT(glm::distance(mesh->Bounds.min, min), 0.01f);
        EXPECT_LT(glm::distance(mesh->Bounds.max, max), 0.01f);
    }
}

TEST_F(ModelTest, DropsOnlyWhatCanNeverBeSeen)
{
    const auto triangles = [&](const std::string& outer) {
        return Model(outer + "\n  - {box: 1, at: [0, 1.5, 0]}")->Triangles.size();
    };
    EXPECT_EQ(triangles("{box: 2}"), 22u);
    EXPECT_EQ(triangles("{box: 4}"), 12u);
    EXPECT_EQ(triangles("{box: 4, color: white 0.5}"), 24u);
    EXPECT_EQ(triangles("{box: 4, slot: 1}"), 24u);
}

TEST_F(ModelTest, AUsedModelIsRecolouredForEachCopy)
{
    WriteAsset("Hut.yaml", "colors: {wall: white, roof: wall}\nparts: [{box: 1, color: roof, slot: 2}]");
    const auto mesh = Model("{model: Hut, row: [2, 3, 0, 0], colors: {wall: ['#ff0000', '#0000ff']}}");
    EXPECT_EQ(mesh->Vertices.front().Color, (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(mesh->Vertices.back().Color, (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(mesh->SlotCount, 3);
}

TEST_F(ModelTest, MistakesNameTheirLine)
{
    WriteAsset("Loop.yaml", "\nparts: [{model: Loop}]");
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, colour: mint}", "no \"colour\""},
        {"{box: 1, sphere: 1}", "cannot be both"},
        {"{at: [0, 1, 0]}", "no shape"},
        {"{box: 1, color: puce}", "no colour"},
        {"{box: [1, 0, 1]}", "above 0"},
        {"{prism: [[0, 0], [1, 0], [0, 1]]}", "depth"},
        {"{box: 1, ring: 0}", "count"},
        {"{model: Nowhere}", "no model"},
        {"{model: Loop}", "contains itself"},
    };
    for (const auto& [part, message] : cases) {
        EXPECT_THAT([&] { Model(part); }, testing::AllOf(FailsWith(message), FailsWith(".yaml:2"))) << part;
    }
    EXPECT_EQ(ModelFile::Build("Nowhere"), nullptr);
}

} // namespace
} // namespace grellan
