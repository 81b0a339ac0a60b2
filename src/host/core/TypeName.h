#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace grellan {

// The name of a class as scene files and messages spell it: without its namespace.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace grellan
