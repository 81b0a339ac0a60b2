/*
 * Reduces the type_info of a pointer to the bare class name, without its star.
 */
#include "framework/startup/AppExtension.h"

namespace grellan {

ExtensionDependencyAttribute::ExtensionDependencyAttribute(const std::type_info& pointer)
    : _dependency(TypeName(pointer))
{
    std::erase(_dependency, '*');
}

} // namespace grellan
