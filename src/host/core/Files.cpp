#include "host/core/Files.h"

#include "host/core/Error.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace grellan::Files {

namespace {

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (_descriptor >= 0)
            close(_descriptor);
    }

    std::optional<std::string> ReadAll() const
    {
        std::string contents;
        std::array<char, 1 << 16> block;
        while (true) {
            const auto count = read(_descriptor, block.data(), block.size());
            if (count == 0)
                return contents;
            if (count > 0)
                contents.append(block.data(), count);
            else if (errno != EINTR)
                return std::nullopt;
        }
    }

    bool WriteAll(std::string_view contents) const
    {
        while (!contents.empty()) {
            const auto count = write(_descriptor, contents.data(), contents.size());
            if (count >= 0)
                contents.remove_prefix(count);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool IsOpen() const { return _descriptor >= 0; }
    bool Sync() const { return fsync(_descriptor) == 0; }

private:
    int _descriptor;
};

} // namespace

bool Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path)
{
    return OpenFile(path, O_RDONLY).ReadAll();
}

void Replace(const std::string& path, std::string_view contents)
{
    const std::string draft = path + ".new";
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen() || !file.WriteAll(contents) || !file.Sync() || rename(draft.c_str(), path.c_str()) != 0) {
        const char* reason = std::strerror(errno);
        unlink(draft.c_str());
        throw Error("Cannot write {}: {}", path, reason);
    }
    // The new name is only safe once its folder is on the disk too.
    OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

std::string SetAside(const std::string& path)
{
    std::string spare = path + ".unreadable";
    for (int number = 2; Exists(spare); ++number)
        spare = fmt::format("{}.unreadable{}", path, number);
    if (rename(path.c_str(), spare.c_str()) != 0)
        throw Error("Cannot set {} aside: {}", path, std::strerror(errno));
    return spare;
}

} // namespace grellan::Files
