#pragma once

#include "host/data/Fields.h"

#include <span>

namespace grellan {

// The classes that can be made by name, in the order they were added. Each folder adds its own, explicitly.
class ClassRegistry {
public:
    template <class... Classes>
    static void Add()
    {
        static_assert((Record<Classes> && ...), "A registered class needs its own CLASS line");
        (Add(ClassOf<Classes>()), ...);
    }
    static void Add(const Class& added);

    static const Class* Find(std::string_view name);
    static std::span<const Class* const> All();
};

// A new instance of the class, as the base T; null when it is abstract or no T.
template <class T>
std::unique_ptr<T> CreateInstance(const Class& type)
{
    if (!type.create || !type.IsA(ClassOf<T>()))
        return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(type.Cast(type.create(), ClassOf<T>())));
}

} // namespace grellan
