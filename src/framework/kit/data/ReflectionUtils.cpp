#include "framework/kit/data/ReflectionUtils.h"

namespace grellan {

std::vector<const Class*> ReflectionUtils::GetAllTypes(const Class& type)
{
    return AssemblyExtensions::GetClassesAssignableTo(ClassRegistry::All(), type);
}

const Class* ReflectionUtils::GetTypeByName(std::string_view name)
{
    return ClassRegistry::Find(GetTypeNameWithoutAssembly(name));
}

std::string_view ReflectionUtils::GetTypeNameWithoutAssembly(std::string_view name)
{
    const auto point = name.rfind('.');
    return point == name.npos ? name : name.substr(point + 1);
}

} // namespace grellan
