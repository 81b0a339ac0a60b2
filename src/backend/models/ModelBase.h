#pragma once

#include "backend/wire/InitialDataResponse.h"
#include "framework/kit/Implementor.h"

namespace grellan {

class GameModelContext;

// Marks the read-only views of models. They derive from it virtually, and a model names them with IMPLEMENTS.
class IReadOnlyModel : public Implementor {};

// Names the block of initial data that feeds a model.
struct ModelAttribute {
    std::string DataName;
};

template <class TData = void>
class ModelBase;

// Long-lived state that the server feeds. Its class is added to the ClassRegistry.
template <>
class ModelBase<void> : public virtual IReadOnlyModel {
public:
    FIELDS();

    virtual std::optional<ModelAttribute> Declaration() const { return std::nullopt; }
    // Says how the block of this name is to be read.
    virtual void RegisterDataType(const std::string& /*dataName*/) const {}

    virtual void Init(GameModelContext& context, const std::any& /*data*/) { _context = &context; }
    // Once every model exists.
    virtual void PostInit() {}

protected:
    GameModelContext& Context() const { return *_context; }

private:
    GameModelContext* _context = nullptr;
};

// A model whose block is a record.
template <class TData>
class ModelBase : public ModelBase<> {
    CLASS(ModelBase, ModelBase<>);

public:
    void RegisterDataType(const std::string& dataName) const final { InitialDataConverter::Add<TData>(dataName); }

    void Init(GameModelContext& context, const std::any& data) override
    {
        Base::Init(context, data);
        if (const auto* record = std::any_cast<TData>(&data))
            Data = *record;
        Init();
    }

protected:
    virtual void Init() = 0;

    // Empty when the server sent no such block.
    std::optional<TData> Data;
};

} // namespace grellan
