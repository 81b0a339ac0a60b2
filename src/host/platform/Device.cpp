/*
 * Reports on the machine through uname, sysconf, SDL and the environment, and on the application
 * through the options of the current Host. Most answers are worked out again on each call. The
 * identifier is held for the run by Identity, which reads it from the data folder or makes a new
 * one. Requests to quit or restart go on to the Host, while an accepted web address leaves through
 * the UrlOpened event.
 */
#include "host/platform/Device.h"

#include "host/Host.h"
#include "host/core/Files.h"
#include "host/core/Logger.h"
#include "host/core/Math.h"
#include "host/net/Address.h"

#include <SDL.h>
#include <map>
#include <random>
#include <sys/utsname.h>
#include <unistd.h>

namespace grellan {

namespace {

constexpr std::size_t IdentifierLength = 32;

utsname SystemNames()
{
    utsname names{};
    uname(&names);
    return names;
}

struct Identity {
    std::string identifier;

    Identity()
    {
        const std::string path = Device::DataPath("device_id");
        identifier = Files::Read(path).value_or("");
        // Exactly 32 lowercase hex digits pass. A missing, shortened or edited file falls through
        // and gets a new identifier.
        if (identifier.size() == IdentifierLength &&
            identifier.find_first_not_of("0123456789abcdef") == std::string::npos)
            return;
        std::random_device entropy;
        // Each draw fills eight digits, zeros included, so four of them give the 32 characters
        // that the check above demands. Without the padding, a small draw would make a shorter
        // text that the next run rejects.
        identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        Guarded([&] { Files::Replace(path, identifier); });
    }
};

} // namespace

std::string Device::ApplicationVersion()
{
    return Host::Current().Options().version;
}

std::string Device::Platform()
{
    return SystemNames().sysname;
}

std::string Device::OperatingSystem()
{
    return fmt::format("{} {}", Platform(), SystemNames().release);
}

std::string Device::Model()
{
    return SystemNames().machine;
}

int Device::SystemMemoryMegabytes()
{
    // The product is in bytes and is formed before the shift, which divides by 1048576: 2097152
    // pages of 4096 bytes give 8192.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

int Device::ScreenDensity()
{
    float diagonal = 0;
    return SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 ? Saturate(diagonal) : 0;
}

std::string Device::SystemLanguage()
{
    static const std::map<std::string_view, const char*> names = {
        {"C", "English"},  {"POSIX", "English"}, {"en", "English"},    {"cs", "Czech"},    {"de", "German"},
        {"es", "Spanish"}, {"fr", "French"},     {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},
        {"nl", "Dutch"},   {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},  {"sv", "Swedish"},
        {"tr", "Turkish"}, {"zh", "Chinese"}};
    const char* setting = std::getenv("LANG");
    // An unset and an empty LANG both count as "C", which the table calls English.
    const std::string_view locale = setting && *setting ? setting : "C";
    // "de_DE.UTF-8" is cut to "de" and "C.UTF-8" to "C". A name without any of these marks is
    // looked up whole.
    const auto found = names.find(locale.substr(0, locale.find_first_of("_.@")));
    return found == names.end() ? "Unknown" : found->second;
}

std::string Device::Identifier()
{
    return PerRun<Identity>().identifier;
}

bool Device::IsEditor()
{
    return Host::Current().Options().editor;
}

std::string Device::DataPath(std::string_view fileName)
{
    return fmt::format("{}/{}", Host::Current().Options().dataFolder, fileName);
}

bool Device::OpenUrl(const std::string& address)
{
    // The page opens as the requests would read the address, written out whole, so that no other reader of it
    // can take it for something else.
    const auto web = Address::Read(address);
    if (!web) {
        Logger::Warning("Refused to open an address that is not http or https");
        return false;
    }
    UrlOpened(web->Text());
    return true;
}

void Device::RequestQuit()
{
    Host::Current().RequestQuit();
}

void Device::RequestRestart()
{
    Host::Current().RequestRestart();
}

} // namespace grellan
