/*
 * Reads web addresses with libcurl's URL parser and answers questions about them from the parts it
 * copied out. Masked and WithQuery parse the normalised text again and let the library rewrite it,
 * rather than cutting the string themselves. The free functions at the end start from raw text and
 * go through the same reading, so what is masked or kept out of the log matches what Read found.
 */
#include "host/net/Address.h"

#include "host/core/Strings.h"
#include "host/net/Encoding.h"

#include <algorithm>
#include <arpa/inet.h>
#include <curl/curl.h>
#include <memory>
#include <ranges>

namespace grellan {

namespace {

struct ForgetUrl {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using Url = std::unique_ptr<CURLU, ForgetUrl>;

// None when the address lacks the part.
std::optional<std::string> PartOf(const Url& url, CURLUPart part, unsigned flags = 0)
{
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, flags) != CURLUE_OK || !text)
        return std::nullopt;
    // The library allocated the text, so it is copied and then given back with curl_free.
    std::string kept = text;
    curl_free(text);
    return kept;
}

Url Parse(std::string_view text)
{
    Url url(curl_url());
    // The text must end where the view does.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK)
        return nullptr;
    return url;
}

// Each text once, and none empty
std::vector<std::string> Distinct(std::vector<std::string> texts)
{
    std::erase(texts, "");
    std::ranges::sort(texts);
    // Unique drops only neighbours that are equal, hence the sort before it.
    texts.erase(std::ranges::unique(texts).begin(), texts.end());
    return texts;
}

bool IsLoopbackName(std::string host)
{
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
    return host == "localhost" || host.ends_with(".localhost");
}

} // namespace

std::optional<Address> Address::Read(std::string_view text)
{
    const Url url = Parse(text);
    if (!url)
        return std::nullopt;
    Address address;
    address._scheme = PartOf(url, CURLUPART_SCHEME).value_or("");
    // The parser knows other schemes too, such as ftp, so success there is not enough.
    if (address._scheme != "http" && address._scheme != "https")
        return std::nullopt;
    address._text = PartOf(url, CURLUPART_URL).value_or("");
    address._host = PartOf(url, CURLUPART_HOST).value_or("");
    address._writtenUser = PartOf(url, CURLUPART_USER);
    address._writtenPassword = PartOf(url, CURLUPART_PASSWORD);
    address._user = PartOf(url, CURLUPART_USER, CURLU_URLDECODE);
    address._password = PartOf(url, CURLUPART_PASSWORD, CURLU_URLDECODE);
    address._query = PartOf(url, CURLUPART_QUERY);
    // A user that is there as written but missing when decoded is one the library refused to
    // decode, as it does for control characters such as %0a.
    if (address._text.empty() || address._host.empty() || address._user.has_value() != address._writtenUser.has_value())
        return std::nullopt;
    // ":password@" has an empty name, which the requests send all the same.
    if (address._password && !address._user)
        address._user = address._writtenUser = "";
    return address;
}

bool Address::IsLoopback() const
{
    in_addr ip{};
    if (inet_pton(AF_INET, _host.c_str(), &ip) == 1)
        return (ntohl(ip.s_addr) >> 24) == 127;
    if (_host.starts_with('[')) {
        in6_addr ip6{};
        // For "[::1]" the closing bracket is at 4, so three characters from 1 on give "::1", the
        // bare form that inet_pton takes.
        const std::string inner = _host.substr(1, _host.find(']') - 1);
        return inet_pton(AF_INET6, inner.c_str(), &ip6) == 1 && IN6_IS_ADDR_LOOPBACK(&ip6);
    }
    return IsLoopbackName(_host);
}

std::string Address::Masked() const
{
    if (!HasUserPart())
        return _text;
    const Url url = Parse(_text);
    curl_url_set(url.get(), CURLUPART_PASSWORD, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_USER, "***", 0);
    return PartOf(url, CURLUPART_URL).value_or("");
}

std::string Address::WithQuery(std::string_view query) const
{
    const Url url = Parse(_text);
    // The library puts the '&' between the two: "a=1" with "b=2" added becomes "a=1&b=2".
    curl_url_set(url.get(), CURLUPART_QUERY, std::string(query).c_str(), CURLU_APPENDQUERY);
    return PartOf(url, CURLUPART_URL).value_or(_text);
}

std::vector<std::string> Address::UserPartForms() const
{
    if (!HasUserPart())
        return {};
    const std::string pair = *_user + ":" + _password.value_or("");
    // For "bob:pw" this holds the pair and its Base64, "Ym9iOnB3"; the written pair is the same
    // here and Distinct drops it. A name alone still gets its colon, as in "bob:".
    std::vector<std::string> forms = {pair, *_writtenUser + ":" + _writtenPassword.value_or(""), EncodeBase64(pair)};
    if (_password)
        forms.insert(forms.end(), {*_password, *_writtenPassword});
    return Distinct(std::move(forms));
}

std::vector<std::string> Address::QueryValues() const
{
    std::vector<std::string> values;
    if (!_query)
        return values;
    for (const auto part : std::views::split(std::string_view(*_query), '&')) {
        const std::string_view parameter(part.begin(), part.end());
        // Without a '=' find gives npos, and adding 1 wraps to 0, so the whole parameter counts as
        // the value. "key=a%20b" yields "a%20b" and "a b".
        const std::string_view value = parameter.substr(parameter.find('=') + 1);
        values.insert(values.end(), {std::string(value), DecodePercents(value)});
    }
    return Distinct(std::move(values));
}

std::string MaskedAddress(std::string_view text)
{
    if (const auto address = Address::Read(text))
        return address->Masked();
    return text.find_first_of("@?") == std::string_view::npos ? std::string(text) : "(an address that cannot be read)";
}

std::vector<LogSecret> SecretsOfAddress(std::string_view text)
{
    // Stays empty for a text that Read refuses. Distinct has already dropped empty forms and
    // values.
    std::vector<LogSecret> secrets;
    if (const auto address = Address::Read(text)) {
        for (std::string& form : address->UserPartForms())
            secrets.emplace_back(std::move(form));
        for (std::string& value : address->QueryValues())
            secrets.emplace_back(std::move(value));
    }
    return secrets;
}

} // namespace grellan
