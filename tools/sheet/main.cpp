// Renders models side by side in the game's light, and prints what each costs. See docs/models.md.

#include "host/Host.h"
#include "host/data/AssetStore.h"
#include "host/render/ModelIcon.h"
#include "host/render/Renderer.h"
#include "host/render/model/MeshBuilder.h"
#include "host/render/model/Primitives.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <set>

namespace grellan {
namespace {

namespace fs = std::filesystem;

constexpr Color Grass[] = {{0.62f, 0.84f, 0.47f}, {0.59f, 0.81f, 0.45f}};
constexpr float Margin = 0.1f;
// Just under the ground, so that the flattest model still shows.
constexpr float LawnHeight = -0.01f;

struct Options {
    std::string Picture;
    std::vector<std::string> Models;
    std::string Assets = ProgramFolder() + "/assets";
    ModelIcon Cell{.Size = 320, .Yaw = 45, .Pitch = 35};
    int Columns = 4;
    bool Icons = false;
};

// A folder stands for the .yaml files at any depth below it, as paths relative to the assets and
// without extension: assets/props/tree.yaml becomes props/tree. A name that is no folder is passed
// on unchecked; if it is wrong, that shows when its cell is rendered.
std::vector<std::string> ModelPaths(const Options& options)
{
    std::vector<std::string> paths;
    for (const std::string& name : options.Models) {
        const fs::path folder = fs::path(options.Assets) / name;
        if (!fs::is_directory(folder)) {
            paths.push_back(name);
            continue;
        }
        // Directory iteration has no fixed order; the set keeps the cells in the same places from
        // run to run.
        std::set<std::string> sorted;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".yaml")
                sorted.insert(entry.path().lexically_relative(options.Assets).replace_extension());
        paths.insert(paths.end(), sorted.begin(), sorted.end());
    }
    return paths;
}

// A chequered ground of 49 by 49 tiles around the origin. The & 1 gives 0 or 1 for negative sums
// too, where % 2 could give -1 and index outside Grass.
std::shared_ptr<Mesh> Lawn()
{
    constexpr int Reach = 24;
    MeshBuilder lawn;
    for (int x = -Reach; x <= Reach; ++x)
        for (int z = -Reach; z <= Reach; ++z)
            lawn.Add(Primitives::Quad({1, 1}), {Grass[(x + z) & 1]}, Compose({x, LawnHeight, z}, NoRotation, Vec3(1)));
    return lawn.Build();
}

// The model's cost is printed before drawing, in either mode. An icon comes from ModelIcon alone,
// without the lawn and the framing used below.
Texture RenderCell(const Options& options, const std::string& path, const std::shared_ptr<Mesh>& lawn)
{
    const auto mesh = AssetStore::Load<Mesh>(path);
    if (mesh->Vertices.empty())
        throw Error("{} is empty", path);
    const Vec3 size = mesh->Bounds.Size();
    fmt::print("{:<44} {:>6} triangles   {:.2f} x {:.2f} x {:.2f}\n", path, mesh->Triangles.size(), size.x, size.y,
               size.z);
    if (options.Icons)
        return *options.Cell.Of(path);

    View view = options.Cell.Framing(*mesh, Margin);
    view.Shadows = true;
    const DrawItem items[] = {{.Key = mesh.get(), .Mesh = mesh}, {.Key = lawn.get(), .Mesh = lawn}};
    return PerRun<Renderer>().Snapshot(view, items, Int2(options.Cell.Size), Grass[0]);
}

// A wrong model leaves its cell empty.
bool RenderSheet(const Options& options)
{
    const auto paths = ModelPaths(options);
    const auto lawn = Lawn();
    // Few models make a narrower sheet, and the lower bound of 1 keeps an empty list from dividing
    // by zero. Rows round up: 10 models in 4 columns take (10 + 3) / 4 = 3.
    const int cell = options.Cell.Size, count = paths.size(), columns = std::clamp(count, 1, options.Columns);
    Texture sheet(columns * cell, (count + columns - 1) / columns * cell);
    bool allSound = true;
    for (int i = 0; i < count; ++i) {
        try {
            // With 4 columns of 320 pixels, index 6 lands at x = 2 * 320 and y = 1 * 320.
            sheet.Write({i % columns * cell, i / columns * cell, cell, cell},
                        RenderCell(options, paths[i], lawn).Pixels());
        } catch (const Error& problem) {
            fmt::print(stderr, "{}\n", problem.what());
            allSound = false;
        }
    }
    // Saved even after a failure, so the other models can still be seen; the result makes the exit
    // code a failure all the same.
    sheet.SavePng(options.Picture);
    return allSound;
}

// CLI11_PARSE returns from here on bad arguments or --help, before a host exists.
int RunSheetTool(int argc, char** argv)
{
    Options options;
    CLI::App line("Renders a contact sheet of models");
    line.add_option("picture", options.Picture, "The PNG file to write")->required();
    line.add_option("models", options.Models, "Asset paths of models, or of folders of them")->required();
    line.add_option("--assets", options.Assets, "The asset folder")->check(CLI::ExistingDirectory);
    line.add_option("--cell", options.Cell.Size, "Pixels along a cell")->check(CLI::Range(16, 2048));
    line.add_option("--columns", options.Columns, "Cells in a row")->check(CLI::Range(1, 64));
    line.add_option("--yaw", options.Cell.Yaw, "The camera's turn, in degrees");
    line.add_option("--pitch", options.Cell.Pitch, "How steeply it looks down");
    line.add_flag("--icons", options.Icons, "As icons: in close-up detail, on a clear background");
    CLI11_PARSE(line, argc, argv);

    // Declared before the host and so destroyed after it: the host's data folder must outlast the
    // host.
    const TemporaryFolder data;
    const Host host({.assetFolders = {options.Assets}, .dataFolder = data.Path()});
    return RenderSheet(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace grellan

int main(int argc, char** argv)
{
    // RenderSheet handles only Error, cell by cell; other exceptions end the whole run here.
    try {
        return grellan::RunSheetTool(argc, argv);
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "grellan-sheet: %s\n", problem.what());
        return EXIT_FAILURE;
    }
}
