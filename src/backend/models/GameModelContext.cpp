/*
 * Builds the models declared in code modules and feeds each its block of initial data. LoadData
 * creates them one by one through ConstructModel, which also enters them in the two lookup maps,
 * and then runs PostInit on them all. The maps hold plain pointers into _models, which owns the
 * objects.
 */
#include "backend/models/GameModelContext.h"

#include "backend/commands/CommandsExecutor.h"
#include "backend/models/InitialData.h"
#include "framework/Log.h"

namespace grellan {

namespace {

bool Refuse(const std::string& reason)
{
    Log::Error(reason);
    return false;
}

} // namespace

GameModelContext::GameModelContext()
    : _commandsExecutor(std::make_unique<grellan::CommandsExecutor<GameModelContext>>(*this))
{}

// Defined here because CommandsExecutor is only forward-declared in the header, and unique_ptr
// needs the complete type to delete it.
GameModelContext::~GameModelContext() = default;

bool GameModelContext::LoadData(const InitialData* data, const std::optional<std::vector<CodeModule>>& modules)
{
    if (!data)
        return Refuse("Error constructing models: data is null");
    if (!modules)
        return Refuse("Error constructing models: no assemblies were specified");

    bool anyDeclared = false;
    for (const CodeModule module : *modules) {
        for (const Class* type : AssemblyExtensions::GetClassesAssignableTo(module, ClassOf<ModelBase<>>())) {
            anyDeclared = true;
            ConstructModel(*type, *data);
        }
        Log::Debug("Models have been constructed");
    }
    // Without models, this fails if some were declared but none built, or if the module list is
    // empty. Modules that declare none succeed.
    if (_models.empty() && (anyDeclared || modules->empty()))
        return Refuse("Error constructing models: no suitable classes found in the assemblies specified");

    // A separate pass, since during Init a model can find only those built before it.
    for (const auto& model : _models)
        model->PostInit();
    return true;
}

void GameModelContext::ConstructModel(const Class& type, const InitialData& data)
{
    auto created = CreateInstance<ModelBase<>>(type);
    ModelBase<>& model = *created;
    const auto attribute = model.Declaration();
    if (!attribute)
        return Log::Error(
            fmt::format("Model '{0}' is missing {1} and will not be created!", type.name, TypeName<ModelAttribute>()));
    model.Init(*this, data[attribute->DataName]);

    for (const std::type_index view : model.Interfaces())
        _readOnlyModels[view] = &model;
    // Loading a class again puts the new model in the old one's slot, which destroys the old one.
    // A new class yields null here, matches no slot and is appended.
    const ModelBase<>* replaced = std::exchange(_modelsByClass[typeid(model)], &model);
    const auto place = std::ranges::find(_models, replaced, &std::unique_ptr<ModelBase<>>::get);
    (place == _models.end() ? _models.emplace_back() : *place) = std::move(created);
}

ModelBase<>* GameModelContext::Find(const ModelMap& models, std::type_index type)
{
    const auto found = models.find(type);
    return found == models.end() ? nullptr : found->second;
}

} // namespace grellan
