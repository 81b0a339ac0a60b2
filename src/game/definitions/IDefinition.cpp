/*
 * Turns the raw columns of a row into price lists, text lists and numbers for the Parse methods of
 * the row types.
 */
#include "game/definitions/IDefinition.h"

#include "host/core/Strings.h"

namespace grellan {

PriceList IDefinition::MergedPrices(std::initializer_list<Price> pairs)
{
    PriceList list;
    for (const Price& pair : pairs) {
        // Trim serves only this test; the id is added as written. NamedPrices does not trim, so it
        // keeps an id of spaces.
        if (!Trim(pair.Resource).empty())
            list.Add(pair);
    }
    return list;
}

std::vector<Price> IDefinition::NamedPrices(std::vector<Price> pairs)
{
    std::erase_if(pairs, [](const Price& pair) { return pair.Resource.empty(); });
    return pairs;
}

std::vector<std::string> IDefinition::NonEmptyTexts(std::vector<std::string> texts)
{
    std::erase(texts, "");
    return texts;
}

std::vector<std::string> IDefinition::CommaList(std::string_view text)
{
    return NonEmptyTexts(Split(text, ','));
}

int IDefinition::IntegerOrZero(std::string_view text)
{
    return ParseNumber<int>(text).value_or(0);
}

} // namespace grellan
