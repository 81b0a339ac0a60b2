/*
 * Claims, creates and locates folders. The claim is a flock tied to an open descriptor, so the
 * system releases it even after a crash and no stale lock remains.
 */
#include "host/platform/DataFolder.h"

#include "host/core/Error.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace grellan {

DataFolderLock::DataFolderLock(const std::string& folder)
{
    std::error_code problem;
    // A failure here is only noted; whether the folder opens decides, and this earlier problem
    // then explains more than errno.
    std::filesystem::create_directories(folder, problem);
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, and the lock with
    // it.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
        throw Error("Cannot use the data folder {}: {}", folder, problem ? problem.message() : std::strerror(errno));
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(_descriptor);
        throw Error("Another copy of the game is already using {}", folder);
    }
}

DataFolderLock::~DataFolderLock()
{
    close(_descriptor);
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "grellan-XXXXXX")
{
    // mkdtemp overwrites the X's in place, so _path then names the real folder.
    if (!mkdtemp(_path.data()))
        throw Error("Cannot make a temporary folder: {}", std::strerror(errno));
}

TemporaryFolder::~TemporaryFolder()
{
    // The overload with an error code does not throw on a failed removal, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string UserDataFolder(const std::string& application)
{
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fmt::format("{}/{}", data, application);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/{}", home, application);
    throw Error("Neither XDG_DATA_HOME nor HOME is set, so there is no place for saved data");
}

std::string ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace grellan
