#pragma once

#include <string>

namespace grellan {

// Fills the host's Configuration from services.json in the data folder and, over that, from the environment, where
// an empty GRELLAN_TRUSTED_CERTIFICATES is ignored with a warning. Throws when that file is not a JSON object of texts.
void LoadSettings();
// Keeps the password of each address in the settings out of the log for the rest of the run.
void KeepSecretsOfAddresses();

// Makes this the discovery address of development and production alike.
void UseBackend(const std::string& discoveryUrl);
// Whether the settings name a backend for this kind of run.
bool IsBackendSet();
// Once the scene is loaded: forgets each setting that the scene would use and that would send a token, a credential,
// the device id or a password in the clear to another machine while discovery is https, or that cannot be read, with
// an error that names it (see UsableAddress): the game goes on without that service.
void RefuseSecretsInTheClear();
// Sends to the embedded server whatever the settings send nowhere else.
void UseEmbeddedServer(const std::string& origin);

} // namespace grellan
