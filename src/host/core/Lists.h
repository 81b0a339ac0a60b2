#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

// The questions that game rules keep asking of lists.
namespace grellan {

int Count(const auto& list)
{
    return static_cast<int>(std::size(list));
}

bool HasIndex(const auto& list, int index)
{
    return index >= 0 && index < Count(list);
}

// The position of the first equal element, or -1.
int IndexOf(const auto& list, const auto& element)
{
    const auto found = std::find(std::begin(list), std::end(list), element);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

bool Contains(const auto& list, const auto& element)
{
    return IndexOf(list, element) >= 0;
}

// The first element whose member equals the key, or null: `FindBy(rows, &Row::Id, id)`.
auto* FindBy(auto& list, auto member, const auto& key)
{
    const auto matches = [&](const auto& element) { return std::invoke(member, element) == key; };
    const auto found = std::find_if(std::begin(list), std::end(list), matches);
    return found == std::end(list) ? nullptr : &*found;
}

} // namespace grellan
