/*
 * Searches class records: one search filters a module by ancestry, the other climbs the base links
 * and compares names.
 */
#include "framework/util/AssemblyExtensions.h"

namespace grellan {

std::vector<const Class*> AssemblyExtensions::GetClassesAssignableTo(CodeModule module, const Class& type)
{
    std::vector<const Class*> found;
    for (const Class* candidate : module) {
        if (candidate->create && candidate->IsA(type))
            found.push_back(candidate);
    }
    return found;
}

bool AssemblyExtensions::IsSubclassOfRawGeneric(const Class& typeToCheck, std::string_view rawGeneric,
                                                const Class*& foundGenericType)
{
    // The '<' makes the match exact: "List" finds "List<int>" but not "ListView<int>".
    const std::string opening = fmt::format("{}<", rawGeneric);
    // The class itself is tested first, and the out parameter ends up null when nothing matches.
    foundGenericType = &typeToCheck;
    while (foundGenericType && !foundGenericType->name.starts_with(opening))
        foundGenericType = foundGenericType->base;
    return foundGenericType != nullptr;
}

} // namespace grellan
