#pragma once

#include "backend/models/ModelBase.h"
#include "framework/kit/application/ModuleContext.h"
#include "framework/kit/commands/CommandProcessor.h"
#include "framework/kit/events/IEvent.h"

namespace grellan {

class InitialData;
template <class T>
class CommandsExecutor;

// The home of the server-fed models, and of the engines that run the game's commands and the server's on them.
class GameModelContext final : public ModuleContext {
public:
    struct OnInitialized : IEvent {};

    bool IsDebug = false;

    GameModelContext();
    ~GameModelContext() override;
    void Init() override {}
    void Dispose() override {}

    grellan::CommandProcessor<GameModelContext>& CommandProcessor() { return _commandProcessor; }
    grellan::CommandsExecutor<GameModelContext>& CommandsExecutor() { return *_commandsExecutor; }
    DateTime ServerTime() const;

    // Builds the models of the modules. A game that declares none has nothing to build, which is no failure.
    bool LoadData(const InitialData* data, const std::optional<std::vector<CodeModule>>& modules);

    // The model of exactly this class, and the last one to implement this view; null when there is none.
    template <class T>
    T* Get() const
    {
        return dynamic_cast<T*>(Find(_modelsByClass, typeid(T)));
    }

    template <class T>
    T* GetReadOnly() const
    {
        return dynamic_cast<T*>(Find(_readOnlyModels, typeid(T)));
    }

private:
    using ModelMap = std::unordered_map<std::type_index, ModelBase<>*>;

    static ModelBase<>* Find(const ModelMap& models, std::type_index type);
    void ConstructModel(const Class& type, const InitialData& data);

    std::vector<std::unique_ptr<ModelBase<>>> _models;
    ModelMap _modelsByClass;
    ModelMap _readOnlyModels;
    grellan::CommandProcessor<GameModelContext> _commandProcessor{*this};
    std::unique_ptr<grellan::CommandsExecutor<GameModelContext>> _commandsExecutor;
};

} // namespace grellan
