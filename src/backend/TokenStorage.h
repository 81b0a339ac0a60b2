/*
 * Reads a login token from the stored settings under a key fixed at construction, so that reading
 * and deleting address the same entry.
 */
#pragma once

#include "host/platform/StoredSettings.h"

#include <optional>

namespace grellan {

// Where a login token waits between runs.
class ITokenStorage {
public:
    virtual ~ITokenStorage() = default;
    virtual std::optional<std::string> GetToken() const = 0;
};

// A token among the stored settings.
class TokenPlayerPrefsStorage : public ITokenStorage {
public:
    explicit TokenPlayerPrefsStorage(std::string key) : _key(std::move(key)) {}

    std::optional<std::string> GetToken() const override
    {
        // Only a missing key gives nullopt; a stored empty string still comes back as a value.
        return StoredSettings::Has(_key) ? std::optional(StoredSettings::GetString(_key)) : std::nullopt;
    }
    // Not part of ITokenStorage, so a caller needs the concrete type.
    void DeleteToken() const { StoredSettings::Remove(_key); }

private:
    std::string _key;
};

class RememberMeTokenPlayerPrefsStorage final : public TokenPlayerPrefsStorage {
public:
    RememberMeTokenPlayerPrefsStorage() : TokenPlayerPrefsStorage("RememberMeToken") {}
};

} // namespace grellan
