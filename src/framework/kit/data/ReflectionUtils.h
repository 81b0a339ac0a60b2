#pragma once

#include "framework/util/AssemblyExtensions.h"

namespace grellan {

// Questions about classes and their members.
namespace ReflectionUtils {

// A member is given by its address: `IsStatic(&Events::OneSecondTick)`.
template <class Member>
constexpr bool IsStatic(Member)
{
    return !std::is_member_pointer_v<Member>;
}

template <class T>
constexpr bool IsConstant(T*)
{
    return std::is_const_v<T>;
}

template <class T, class Owner>
constexpr bool IsConstant(T Owner::*)
{
    return false;
}

template <class T>
constexpr bool IsReadOnly(T* field)
{
    return IsConstant(field);
}

template <class T, class Owner>
constexpr bool IsReadOnly(T Owner::*)
{
    return std::is_const_v<T>;
}

// The registered classes that can be made and are the type or derive from it.
std::vector<const Class*> GetAllTypes(const Class& type);
// The name may be qualified, with points. Null when no registered class has it.
const Class* GetTypeByName(std::string_view name);
std::string_view GetTypeNameWithoutAssembly(std::string_view name);

} // namespace ReflectionUtils

} // namespace grellan
