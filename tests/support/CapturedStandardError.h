#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

namespace grellan {

// From its making until Stop, what the process writes to standard error goes to a file of its own instead.
class CapturedStandardError {
public:
    CapturedStandardError() : _file(std::tmpfile())
    {
        std::fflush(stderr);
        _usual = dup(STDERR_FILENO);
        dup2(fileno(_file), STDERR_FILENO);
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;
    ~CapturedStandardError()
    {
        Stop();
        std::fclose(_file);
    }

    // Gives standard error back, and answers what was written to it meanwhile.
    std::string Stop()
    {
        if (_usual >= 0) {
            std::fflush(stderr);
            dup2(_usual, STDERR_FILENO);
            close(_usual);
            _usual = -1;
        }
        std::string text;
        std::rewind(_file);
        for (int c = std::fgetc(_file); c != EOF; c = std::fgetc(_file))
            text.push_back(static_cast<char>(c));
        return text;
    }

private:
    FILE* _file;
    int _usual = -1;
};

} // namespace grellan
