#pragma once

#include "host/core/Event.h"

#include <string>

namespace grellan {

// The machine and the application, as the game may know them.
class Device {
public:
    static std::string ApplicationVersion();
    static std::string Platform();
    static std::string OperatingSystem();
    static std::string Model();
    static int SystemMemoryMegabytes();
    // Dots per inch; 0 without a display that tells.
    static int ScreenDensity();
    // Its English name, such as "German"; "Unknown" for one that has none here.
    static std::string SystemLanguage();
    // Random, made once and kept in the data folder; it says nothing about the machine.
    static std::string Identifier();
    // Whether the game runs in the host's editor mode (--dev).
    static bool IsEditor();

    // A file of the persistent data folder
    static std::string DataPath(std::string_view fileName);

    // Asks for a page to be shown outside the game. Anything but an http or https address is refused with a warning.
    static bool OpenUrl(const std::string& address);
    static inline HubEvent<const std::string&> UrlOpened;

    // The game quits when the frame is over.
    static void RequestQuit();
    // The game quits when the frame is over and starts again from its first scene, in the same window.
    static void RequestRestart();
};

} // namespace grellan
