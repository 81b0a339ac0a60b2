#include "host/core/Files.h"

#include "host/core/Error.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace grellan::Files {

namespace {

// What follows a file's name in its drafts, and then six letters that make the name unique.
constexpr std::string_view DraftMark = ".draft-";
constexpr std::string_view DraftLetters = "XXXXXX";
// Earlier versions wrote their drafts under one fixed name.
constexpr std::string_view FixedDraftMark = ".new";

bool IsDraft(std::string_view name)
{
    const auto mark = name.rfind(DraftMark);
    return (mark != std::string_view::npos && name.size() - mark == DraftMark.size() + DraftLetters.size()) ||
           name.ends_with(FixedDraftMark);
}

Refusal RefusalOf(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Refusal::NoRoom;
    case EROFS:
    case EACCES:
    case EPERM: return Refusal::Unwritable;
    case ENOENT:
    case ENOTDIR: return Refusal::FolderGone;
    case EISDIR: return Refusal::NameTaken;
    default: return Refusal::DiskFault;
    }
}

class OpenFile {
public:
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}
    OpenFile(const std::string& path, int flags) : OpenFile(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (_descriptor >= 0)
            close(_descriptor);
    }

    // Nothing when the system refuses, with errno saying why, or when the file holds more than `largest` bytes.
    std::optional<std::string> ReadAll(std::size_t largest) const
    {
        std::string contents;
        std::array<char, 1 << 16> block;
        while (contents.size() <= largest) {
            const auto count = read(_descriptor, block.data(), block.size());
            if (count == 0)
                return contents;
            if (count > 0)
                contents.append(block.data(), count);
            else if (errno != EINTR)
                return std::nullopt;
        }
        errno = EFBIG;
        return std::nullopt;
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
    bool IsPlain() const
    {
        struct stat status {};
        return IsOpen() && fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode);
    }
    bool Sync() const { return fsync(_descriptor) == 0; }

private:
    int _descriptor;
};

} // namespace

WriteError::WriteError(const std::string& path, int code)
    : Error("Cannot write {}: {}", path, std::strerror(code)), _why(RefusalOf(code))
{}

ReadError::ReadError(const std::string& path, std::string reason)
    : Error("Cannot read {}: {}", path, reason), _reason(std::move(reason))
{}

bool Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path)
{
    try {
        return ReadWhole(path, std::string().max_size());
    } catch (const ReadError&) {
        return std::nullopt;
    }
}

std::string ReadWhole(const std::string& path, std::size_t largest)
{
    // Opening a pipe that nobody writes to would wait for ever.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen())
        throw ReadError(path, std::strerror(errno));
    if (!file.IsPlain())
        throw ReadError(path, "it is no plain file");
    auto contents = file.ReadAll(largest);
    if (!contents && errno == EFBIG)
        throw ReadError(path, fmt::format("it holds more than {} bytes", largest));
    if (!contents)
        throw ReadError(path, std::strerror(errno));
    return std::move(*contents);
}

void Replace(const std::string& path, std::string_view contents)
{
    std::string draft = fmt::format("{}{}{}", path, DraftMark, DraftLetters);
    const OpenFile file(mkostemp(draft.data(), O_CLOEXEC));
    if (!file.IsOpen())
        throw WriteError(path, errno);
    if (!file.WriteAll(contents) || !file.Sync() || rename(draft.c_str(), path.c_str()) != 0) {
        const int code = errno;
        unlink(draft.c_str());
        throw WriteError(path, code);
    }
    // The new name is only safe once its folder is on the disk too.
    OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void ClearDrafts(const std::string& folder)
{
    std::error_code problem, ignored;
    for (std::filesystem::directory_iterator entry(folder, problem), end; !problem && entry != end;
         entry.increment(problem)) {
        // A folder under such a name is none of ours.
        if (IsDraft(entry->path().filename().native()) &&
            entry->symlink_status(ignored).type() == std::filesystem::file_type::regular)
            std::filesystem::remove(entry->path(), ignored);
    }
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
