/*
 * Gathers facts about the running game into maps, so that the path of an Expectation can name each
 * part by its key.
 */
#include "drive/Reports.h"

#include "drive/ShownWidgets.h"
#include "game/save/VostrelGameSave.h"
#include "host/core/Logger.h"
#include "host/render/Renderer.h"
#include "host/scene/Scene.h"
#include "ui/framework/windows/UIWindow.h"

namespace grellan::Reports {

Value State()
{
    return Value::Map({{"save", App::GameSave().Snapshot()}});
}

Value Screen()
{
    Value windows = Value::List();
    for (const auto& window : Scene::Root().GetComponentsInChildren<UIWindow>()) {
        if (window->IsOpen())
            windows.Add(window->GetClass().name);
    }
    return Value::Map({{"windows", windows}, {"buttons", ShownWidgets::Buttons()}, {"texts", ShownWidgets::Texts()}});
}

// Draws first, because the draw calls and triangles come from the renderer's statistics and should
// belong to the present state.
Value Stats(Driver& driver)
{
    driver.Draw();
    const FrameStats& drawn = PerRun<Renderer>().Stats();
    return Value::Map({{"objects", Scene::ObjectCount()},
                       {"draw_calls", drawn.DrawCalls},
                       {"triangles", drawn.Triangles},
                       {"errors", Logger::ErrorCount()}});
}

Value Tree(SceneObject& top)
{
    Value paths = Value::List();
    // The length of whatever stands before the top's own name. With a path of 14 characters and a
    // name of 4, 10 are cut from every path, which then starts at the top.
    const std::size_t above = top.Path().size() - top.Name().size();
    top.Visit(Include::ActiveOnly, [&](SceneObject& object) { paths.Add(object.Path().substr(above)); });
    return Value::Map({{"paths", paths}});
}

} // namespace grellan::Reports
