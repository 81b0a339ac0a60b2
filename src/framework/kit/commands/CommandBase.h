#pragma once

#include "framework/kit/commands/ICommandData.h"

namespace grellan {

// How a command travels. One without a name stays on the device.
struct CommandAttribute {
    std::string CommandName;
    bool SendImmediately = false;
    // On its own instead of in the batch
    bool IsAsync = false;
    // For a command that is no CommandBase
    const std::type_info* CommandInputDataType = nullptr;

    bool IsExecutedLocally() const { return CommandName.empty(); }
};

// Declares a command class, but not its subclasses: `COMMAND()` or `COMMAND(.CommandName = "Shop:Buy")`.
#define COMMAND(...)                                                                                                   \
    std::optional<::grellan::CommandAttribute> Declaration() const override                                            \
    {                                                                                                                  \
        return typeid(*this) == typeid(Self) ? std::optional(::grellan::CommandAttribute{__VA_ARGS__}) : std::nullopt; \
    }                                                                                                                  \
    static_assert(true)

// What a processor knows of a command, whatever its context.
class AnyCommand {
public:
    FIELDS();

    virtual ~AnyCommand() = default;
    virtual std::optional<CommandAttribute> Declaration() const { return std::nullopt; }
    virtual const std::type_info* InputDataType() const { return nullptr; }
};

// A change to the context T. Its class is added to the ClassRegistry.
template <class T>
class ICommand : public AnyCommand {
    CLASS(ICommand, AnyCommand);

public:
    // Null when it failed.
    virtual CommandResult Execute(T& context, const ICommandInputData& inputData) = 0;
};

// A command for one type of input.
template <class TModuleContext, class TInputData>
class CommandBase : public ICommand<TModuleContext> {
    CLASS(CommandBase, ICommand<TModuleContext>);

public:
    const std::type_info* InputDataType() const final { return &typeid(TInputData); }

    CommandResult Execute(TModuleContext& context, const ICommandInputData& inputData) final
    {
        _context = &context;
        return Execute(dynamic_cast<const TInputData&>(inputData));
    }

protected:
    virtual CommandResult Execute(const TInputData& data) = 0;
    TModuleContext& Context() const { return *_context; }

private:
    TModuleContext* _context = nullptr;
};

} // namespace grellan
