#pragma once

#include "host/data/Value.h"

#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace grellan {

class SceneObject;

struct Reading {
    // Hand-written files are strict: an unknown key is an error, and `Size` may stand for the field `_size`.
    bool strict = true;
    // Files that the game writes itself are read exactly: every value present has its field's kind, none is null, an
    // integer is whole and within its type's range, and a vector is a map of axes. A missing key leaves its field as
    // constructed, but a record that several owners share reads as one of default fields, as the game writes an absent
    // one. Only with `strict` off.
    bool exact = false;
    // Where the search for references starts, while a scene file is read.
    SceneObject* scope = nullptr;
};

// An error in a file without lines, with the keys and list positions that lead to it:
// "Buildings[2].BuildingSave.DefId".
class FieldError : public Error {
public:
    FieldError(std::string path, std::string fault);

    // The same error, seen from the record or list around it.
    static FieldError Within(std::string_view step, const Error& inner);
    static FieldError Within(std::size_t position, const Error& inner);

    const std::string& Path() const { return _path; }
    const std::string& Fault() const { return _fault; }

private:
    std::string _path;
    std::string _fault;
};

struct Writing {
    // Leaves out absent members. Otherwise an absent record is written with its default fields.
    bool omitAbsent = false;
};

struct Copying {
    // The copy of each object and component of the tree being copied, so that references into the tree follow it.
    std::unordered_map<const void*, void*> counterparts;
};

// How values of one C++ type are read, written and copied.
struct Type {
    const std::type_info& info;
    void (*read)(void* target, const Value& value, const Reading& reading);
    // What an exact reading gives a field whose key is missing; null where that is the field as constructed.
    void (*readMissing)(void* target, const Reading& reading);
    Value (*write)(const void* source, const Writing& writing);
    void (*copy)(void* target, const void* source, const Copying& copying);
    // Its key in a file is skipped on reading, whatever it holds.
    bool ignoredOnReading = false;
};

struct Field {
    std::string_view name;
    const Type& type;
    void* (*address)(void* instance);
};

// An operation that a scene file can bind to a button or another event.
struct Action {
    std::string_view name;
    void (*invoke)(void* instance, const Value& argument);
};

// What CLASS, FIELDS and ACTIONS say about a class. Every `instance` points at an object as exactly this class.
struct Class {
    std::string name;
    const Class* base = nullptr;
    void* (*toBase)(void* instance) = nullptr;
    // Null for a class that cannot be made without arguments.
    void* (*create)() = nullptr;
    std::vector<Field> fields;
    std::vector<Action> actions;

    bool IsA(const Class& other) const;
    bool IsA(std::string_view className) const;
    // The instance as one of its bases; null when it has no such base.
    void* Cast(void* instance, const Class& to) const;

    // Visits (field, its address) for the fields of the bases first, then the class's own.
    void ForEachField(void* instance, const auto& visit) const
    {
        if (base)
            base->ForEachField(toBase(instance), visit);
        for (const Field& field : fields)
            visit(field, field.address(instance));
    }

    void Read(void* instance, const Value& value, const Reading& reading) const;
    Value Write(const void* instance, const Writing& writing) const;
    void Copy(void* target, const void* source, const Copying& copying) const;

    bool HasAction(std::string_view action) const;
    void Invoke(void* instance, std::string_view action, const Value& argument) const;
};

} // namespace grellan
