#pragma once

#include "host/core/Logger.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grellan {

// An http or https address as the web requests read it. This one reading decides where a request goes, whether it
// goes encrypted, what a refusal checks and what a log or a screen shows of it: a scheme may be followed by one to
// three slashes, a host may be written in any numeric form, and a user part ends at the last '@' before the path.
class Address {
public:
    // None when the requests would not send to it: it cannot be read, or it is neither http nor https.
    static std::optional<Address> Read(std::string_view text);

    // "http" or "https".
    const std::string& Scheme() const { return _scheme; }
    bool IsSecure() const { return _scheme == "https"; }
    // As the requests connect to it: an IPv4 address in its dotted form, an IPv6 one in brackets.
    const std::string& Host() const { return _host; }
    // Whether it names this machine, which nothing between it and the game can read: localhost and the names under
    // it, 127.0.0.0/8 and [::1].
    bool IsLoopback() const;

    // Whether it has a user part, "name:password@" or "name@", which the requests send as a Basic credential.
    bool HasUserPart() const { return _user.has_value(); }
    bool HasQuery() const { return _query.has_value(); }

    // The address written out whole, as the requests send it.
    const std::string& Text() const { return _text; }
    // The same with "***" for its user part, fit for a log or a screen.
    std::string Masked() const;
    // The address with a query added after its own, or as its query where it has none.
    std::string WithQuery(std::string_view query) const;

    // The password as it is written and as the requests send it, the "name:password" that they send and the Basic
    // credential that stands for it: whatever a server may repeat of the user part.
    std::vector<std::string> UserPartForms() const;
    // Each value of its own query, as written and percent-decoded: a key or a password may sit there.
    std::vector<std::string> QueryValues() const;

private:
    Address() = default;

    std::string _text, _scheme, _host;
    // As written, percent-encoded, and decoded as the requests send them.
    std::optional<std::string> _user, _password, _writtenUser, _writtenPassword, _query;
};

// The text as Address::Masked shows it. A text that cannot be read as an address but holds an '@' or a '?' is not
// shown at all.
std::string MaskedAddress(std::string_view text);

// Keeps the user part of an address out of the log, in each of Address::UserPartForms, and the values of its query,
// for as long as they live.
std::vector<LogSecret> SecretsOfAddress(std::string_view text);

} // namespace grellan
