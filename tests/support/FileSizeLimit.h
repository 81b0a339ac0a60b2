#pragma once

#include <sys/resource.h>

namespace grellan {

// While it lives, no file of the process may grow past so many bytes: a write beyond fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit tight{bytes, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

} // namespace grellan
