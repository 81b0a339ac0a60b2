#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

// The names of an enumeration's members, taken from the compiler so that nobody lists them twice.
// Members with values from 0 to 47 are found.
namespace grellan {

namespace detail {

inline constexpr int EnumRange = 48;

template <auto Member>
constexpr std::string_view MemberName()
{
    // The signature ends in "Member = grellan::Ease::OutBack]", or in "(grellan::Ease)47]" for a gap.
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_prefix(signature.find("Member = "));
    signature = signature.substr(0, signature.find_first_of(";]"));
    const std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class Enum, int... Values>
constexpr std::array<std::string_view, EnumRange> MemberNames(std::integer_sequence<int, Values...>)
{
    return {MemberName<static_cast<Enum>(Values)>()...};
}

std::optional<int> FindEnumName(std::span<const std::string_view> names, std::string_view name);

} // namespace detail

// Indexed by value; empty where no member has that value.
template <class Enum>
inline constexpr auto EnumNames = detail::MemberNames<Enum>(std::make_integer_sequence<int, detail::EnumRange>());

template <class Enum>
std::string_view EnumName(Enum member)
{
    const auto index = static_cast<std::size_t>(member);
    return index < EnumNames<Enum>.size() ? EnumNames<Enum>[index] : std::string_view();
}

// Letter case does not matter.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name)
{
    const auto value = detail::FindEnumName(EnumNames<Enum>, name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

} // namespace grellan
