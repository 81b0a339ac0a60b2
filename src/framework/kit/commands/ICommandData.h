#pragma once

#include "host/data/Fields.h"

namespace grellan {

// What a command is given. Its class picks the command, and its fields go to the backend as the parameters.
class ICommandInputData {
public:
    virtual ~ICommandInputData() = default;
    virtual Value Write(const Writing& writing) const = 0;
};

// The base of an input record T that has a field list.
template <class T>
class CommandInputData : public ICommandInputData {
public:
    Value Write(const Writing& writing) const override { return ToValue(static_cast<const T&>(*this), writing); }
};

// Something that happened during a command, to be sent along with it.
class IEventLog {
public:
    virtual ~IEventLog() = default;
    virtual Value Write(const Writing& writing) const = 0;
};

// What a command that succeeded gives back.
class ICommandOutputData {
public:
    virtual ~ICommandOutputData() = default;
    virtual std::vector<std::shared_ptr<const IEventLog>> Events() const = 0;
};

using CommandResult = std::shared_ptr<const ICommandOutputData>;

} // namespace grellan
