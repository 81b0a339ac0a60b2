#pragma once

#include "backend/wire/CommandResponseData.h"

#include <typeindex>

namespace grellan {

// The record that a server command takes.
struct EnvelopeDataType {
    const std::type_info* type;
    void (*addToConverter)(const std::string& commandName);

    template <class TData>
    static EnvelopeDataType Of()
    {
        return {&typeid(TData), &CommandDataConverter::Add<TData>};
    }
};

// How a command class introduces itself.
struct BackendCommandAttribute {
    std::string CommandName;
    // For a class that does not derive from BackendCommandBase
    std::optional<grellan::EnvelopeDataType> EnvelopeDataType;
};

// A command that the server can have the game run, whatever its context.
class BackendCommand {
public:
    virtual ~BackendCommand() = default;
    FIELDS();

    virtual std::optional<BackendCommandAttribute> Attribute() const { return std::nullopt; }
    virtual std::optional<EnvelopeDataType> InputDataType() const { return std::nullopt; }
};

template <class TContext>
class IBackendCommand : public BackendCommand {
    CLASS(IBackendCommand, BackendCommand);

public:
    virtual void Execute(TContext& context, const std::any& data) = 0;
};

// A server command with typed data. A subclass gives its Attribute and joins the ClassRegistry.
template <class TModuleContext, class TInputData>
class BackendCommandBase : public IBackendCommand<TModuleContext> {
    CLASS(BackendCommandBase, IBackendCommand<TModuleContext>);

public:
    std::optional<EnvelopeDataType> InputDataType() const final { return EnvelopeDataType::Of<TInputData>(); }

    void Execute(TModuleContext& context, const std::any& data) final
    {
        _context = &context;
        Execute(std::any_cast<const TInputData&>(data));
    }

protected:
    TModuleContext& Context() const { return *_context; }
    virtual void Execute(const TInputData& data) = 0;

private:
    TModuleContext* _context = nullptr;
};

} // namespace grellan
