#include "framework/startup/AppExtension.h"

namespace grellan {

ExtensionDependencyAttribute::ExtensionDependencyAttribute(const std::type_info& pointer)
    : _dependency(TypeName(pointer))
{
    std::erase(_dependency, '*');
}

bool ExtensionDependencyAttribute::IsMetBy(const Class& type) const
{
    return type.name == _dependency || (type.base && IsMetBy(*type.base));
}

} // namespace grellan
