#include "backend/wire/JsonParserPolymorph.h"

#include "host/core/Strings.h"
#include "host/data/Json.h"
#include "host/net/Worker.h"

namespace grellan {

Task<Value> JsonParserPolymorph::Parse(std::string text) const
{
    Value tree;
    if (!Trim(text).empty()) {
        Worker worker([&](std::stop_token) { tree = ParseJson(text); });
        co_await worker;
    }
    co_return tree;
}

} // namespace grellan
