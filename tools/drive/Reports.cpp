#include "drive/Reports.h"

#include "host/core/Logger.h"
#include "host/scene/Scene.h"

namespace grellan::Reports {

Value Stats(Driver& driver)
{
    driver.Draw();
    return Value::Map({{"objects", Scene::ObjectCount()}, {"errors", Logger::ErrorCount()}});
}

Value Tree(SceneObject& top)
{
    Value paths = Value::List();
    const std::size_t above = top.Path().size() - top.Name().size();
    top.Visit(Include::ActiveOnly, [&](SceneObject& object) { paths.Add(object.Path().substr(above)); });
    return Value::Map({{"paths", paths}});
}

} // namespace grellan::Reports
