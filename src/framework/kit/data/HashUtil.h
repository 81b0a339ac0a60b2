#pragma once

#include "host/net/Encoding.h"

namespace grellan {

namespace HashUtil {

// A digest of the host, such as Md5, which answers in lower-case hexadecimal.
using HashAlgorithm = std::string (*)(std::string_view bytes);

inline std::string GenerateHashString(HashAlgorithm algorithm, std::string_view text)
{
    return algorithm(text);
}

} // namespace HashUtil

} // namespace grellan
