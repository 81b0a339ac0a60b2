#pragma once

#include <string>

namespace grellan {

// Fills the host's Configuration from services.json in the data folder and, over that, from the environment.
// Throws when that file is not a JSON object of texts.
void LoadSettings();

// Makes this the discovery address of development and production alike.
void UseBackend(const std::string& discoveryUrl);
// Whether the settings name a backend for this kind of run.
bool IsBackendSet();
// While discovery is https, forgets each setting that would send a token, a credential or the device id in the clear
// to another machine, with an error that names it: the game goes on without that service.
void RefuseSecretsInTheClear();
// Sends to the embedded server whatever the settings send nowhere else.
void UseEmbeddedServer(const std::string& origin);

} // namespace grellan
