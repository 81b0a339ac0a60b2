#pragma once

#include "host/core/Error.h"

#include <optional>
#include <string>
#include <string_view>

namespace grellan::Files {

bool Exists(const std::string& path);
// Nothing when the file is missing, cannot be read or is no plain file (a folder, a pipe, a device). It never waits.
std::optional<std::string> Read(const std::string& path);

// Why a file could not be read: "Cannot read PATH: REASON", in the system's words where the system refused.
class ReadError : public Error {
public:
    ReadError(const std::string& path, std::string reason);
    const std::string& Reason() const { return _reason; }

private:
    std::string _reason;
};

// The whole file, or a ReadError when it is missing, cannot be opened or read, is no plain file or holds more than
// `largest` bytes. It never waits.
std::string ReadWhole(const std::string& path, std::size_t largest);

// Why the disk refused a write, as a player could be told.
enum class Refusal {
    NoRoom,     // the disk is full, or the file would pass the size the process is allowed
    Unwritable, // a read-only disk, or a folder without the right to write
    FolderGone, // the folder is missing, or something else has its name
    NameTaken,  // a folder, or another thing that cannot be replaced, has the file's name
    DiskFault,  // anything else
};

class WriteError : public Error {
public:
    WriteError(const std::string& path, int code);
    Refusal Why() const { return _why; }

private:
    Refusal _why;
};

// Puts the contents on the disk under this name. Whatever happens meanwhile, the file is the old one or the new one.
// The draft has a name of its own that nothing else can hold. Throws a WriteError when the file could not be written.
void Replace(const std::string& path, std::string_view contents);

// Removes the drafts that a write cut short has left in the folder. Only a process that owns the folder may.
void ClearDrafts(const std::string& folder);

// Moves an unreadable file to a free name in its folder and returns that path. Throws when it cannot.
std::string SetAside(const std::string& path);

} // namespace grellan::Files
