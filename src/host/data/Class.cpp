#include "host/data/Class.h"

#include "host/core/Lists.h"

#include <cctype>

namespace grellan {

namespace {

// Lets a file say "FontSize" for the member `_fontSize`.
bool IsSpelledAs(std::string_view member, std::string_view key)
{
    if (member.starts_with('_'))
        member.remove_prefix(1);
    return member.size() == key.size() && std::toupper(member[0]) == key[0] && member.substr(1) == key.substr(1);
}

bool ReadField(const Class& type, void* instance, const Value::Entry& entry, const Reading& reading)
{
    for (const Field& field : type.fields) {
        if (field.name == entry.key || (reading.strict && IsSpelledAs(field.name, entry.key))) {
            if (field.type.ignoredOnReading)
                return true;
            if (reading.exact && entry.value.IsNull())
                throw Error("it is null");
            if (!entry.value.IsNull())
                field.type.read(field.address(instance), entry.value, reading);
            return true;
        }
    }
    return type.base && ReadField(*type.base, type.toBase(instance), entry, reading);
}

} // namespace

FieldError::FieldError(std::string path, std::string fault)
    : Error(fmt::format("{}: {}", path, fault)), _path(std::move(path)), _fault(std::move(fault))
{}

FieldError FieldError::Within(std::string_view step, const Error& inner)
{
    const auto* field = dynamic_cast<const FieldError*>(&inner);
    if (!field)
        return {std::string(step), inner.what()};
    return {fmt::format("{}{}{}", step, field->_path.starts_with('[') ? "" : ".", field->_path), field->_fault};
}

FieldError FieldError::Within(std::size_t position, const Error& inner)
{
    return Within(fmt::format("[{}]", position), inner);
}

bool Class::IsA(const Class& other) const
{
    return this == &other || (base && base->IsA(other));
}

bool Class::IsA(std::string_view className) const
{
    return name == className || (base && base->IsA(className));
}

void* Class::Cast(void* instance, const Class& to) const
{
    if (this == &to)
        return instance;
    return base ? base->Cast(toBase(instance), to) : nullptr;
}

void Class::Read(void* instance, const Value& value, const Reading& reading) const
{
    if (reading.exact && !value.IsMap())
        throw Error("expected a record, found {}", value.KindName());
    for (const Value::Entry& entry : value.Entries()) {
        if (reading.strict) {
            if (!ReadField(*this, instance, entry, reading))
                entry.value.Fail(fmt::format("{} has no field \"{}\"", name, entry.key));
            continue;
        }
        // JSON knows no lines, so the keys say where the trouble is.
        try {
            ReadField(*this, instance, entry, reading);
        } catch (const Error& error) {
            throw FieldError::Within(entry.key, error);
        }
    }
    if (reading.exact)
        ForEachField(instance, [&](const Field& field, void* address) {
            if (field.type.readMissing && !value.Find(field.name))
                field.type.readMissing(address, reading);
        });
}

Value Class::Write(const void* instance, const Writing& writing) const
{
    Value record = Value::Map();
    record.Entries().reserve(fields.size());
    ForEachField(const_cast<void*>(instance), [&](const Field& field, const void* address) {
        Value value = field.type.write(address, writing);
        if (!writing.omitAbsent || !value.IsNull())
            record.Entries().push_back({std::string(field.name), std::move(value)});
    });
    return record;
}

void Class::Copy(void* target, const void* source, const Copying& copying) const
{
    void* original = const_cast<void*>(source);
    if (base)
        base->Copy(toBase(target), toBase(original), copying);
    for (const Field& field : fields)
        field.type.copy(field.address(target), field.address(original), copying);
}

bool Class::HasAction(std::string_view action) const
{
    return FindBy(actions, &Action::name, action) || (base && base->HasAction(action));
}

void Class::Invoke(void* instance, std::string_view action, const Value& argument) const
{
    if (const Action* own = FindBy(actions, &Action::name, action))
        own->invoke(instance, argument);
    else if (base)
        base->Invoke(toBase(instance), action, argument);
}

} // namespace grellan
