#include "backend/wire/JsonParserPolymorph.h"

#include "host/core/Strings.h"
#include "host/data/Json.h"
#include "host/net/Worker.h"

namespace grellan {

Task<Value> JsonParserPolymorph::Parse(std::string_view text, ParseBudget* budget) const
{
    // Less than this is parsed in a fraction of the frame that waiting for a worker would cost.
    constexpr std::size_t WorthAWorker = 16 * 1024;
    if (Trim(text).empty())
        co_return Value();
    if (text.size() < WorthAWorker)
        co_return ParseJson(text, budget);

    Value tree;
    Worker worker([&](std::stop_token) { tree = ParseJson(text, budget); });
    co_await worker;
    co_return tree;
}

} // namespace grellan
