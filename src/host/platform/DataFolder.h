#pragma once

#include <string>

namespace grellan {

// Makes the data folder and keeps every other copy of the game out of it, for as long as this object lives.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor = -1;
};

// An empty folder that is removed again with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// Where this user's data for the named application belongs.
std::string UserDataFolder(const std::string& application);
// The folder that holds the running program.
std::string ProgramFolder();

} // namespace grellan
