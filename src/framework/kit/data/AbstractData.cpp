#include "framework/kit/data/AbstractData.h"

#include "framework/Log.h"
#include "host/data/ClassRegistry.h"

namespace grellan {

Value AbstractData::GetSnapshot() const
{
    return GetClass().Write(dynamic_cast<const void*>(this), {});
}

void AbstractData::BindFromSnapshot(const Value& snapshot)
{
    GetClass().ForEachField(dynamic_cast<void*>(this), [&](const Field& field, void* address) {
        if (const Value* value = snapshot.Find(field.name))
            BindField(field, address, *value);
    });
}

const Class& AbstractData::GetClass() const
{
    const std::string name = TypeName(typeid(*this));
    if (const Class* registered = ClassRegistry::Find(name))
        return *registered;
    throw Error("The data class {} is not registered", name);
}

void AbstractData::BindField(const Field& field, void* address, const Value& value)
{
    const auto store = [&](const Value& stored) { field.type.read(address, stored, {.strict = false}); };
    const ValueCast cast([&](const Value& tried) {
        store(tried);
        return field.type.write(address, {});
    });

    // The cast tries its guesses on the field itself.
    const Value before = field.type.write(address, {});
    try {
        store(cast.AsField(value));
    } catch (const Error&) {
        store(before);
        Log::Error(fmt::format("Unable to bind data types for {} at property {} Type found: {} Type expected: {}",
                               GetClass().name, field.name, value.IsNull() ? "" : EnumName(value.GetKind()),
                               TypeName(field.type.info)));
    }
}

} // namespace grellan
