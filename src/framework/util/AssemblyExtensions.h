#pragma once

#include "host/data/ClassRegistry.h"

namespace grellan {

// Classes in the order of their declaration. The game's own module is ClassRegistry::All().
using CodeModule = std::span<const Class* const>;

namespace AssemblyExtensions {

// Those that can be made and are the type or derive from it.
std::vector<const Class*> GetClassesAssignableTo(CodeModule module, const Class& type);

// Looks, from the class upwards, for a form of the class template of this name.
bool IsSubclassOfRawGeneric(const Class& typeToCheck, std::string_view rawGeneric, const Class*& foundGenericType);

} // namespace AssemblyExtensions

} // namespace grellan
