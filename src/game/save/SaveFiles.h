#pragma once

#include "host/data/Class.h"
#include "host/data/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grellan {

// The two save files, written in turn, and the stored setting that names the one with the latest complete state.
//
// Every file the game writes ends in a check value, one more key of the root record: `,"Checksum":"1a2b3c4d"}`. It is
// the CRC-32 of the file's bytes before that comma (the record as written, without its closing brace), as eight
// lowercase hex digits, read in either case. The check covers the root value alone: a byte-order mark and white space
// before it, as an editor may add, and white space or a crash's zeros after it are no damage. A file without the key is
// read as it stands.
class SaveFiles {
public:
    // Why no file could be read: each file with its reason, and what a person who edited one by hand can do.
    struct NoneReadable : Error {
        struct File {
            std::string path, reason;
        };
        NoneReadable(std::vector<File> files, std::string advice);

        std::vector<File> Reasons;
        // Empty unless a file failed its check
        std::string Advice;

    private:
        static std::string Joined(const std::vector<File>& files);
    };

    static constexpr std::string_view CheckKey = "Checksum";
    // No town comes near it.
    static constexpr std::size_t LargestFile = 16 << 20;

    // The class of the root record, whose fields tell the seal from a record's own last key.
    explicit SaveFiles(const Class& record) : _record(record) {}

    static int CurrentId();
    static std::string PathOf(int id);

    // The compact JSON of a root record with its check value added.
    static std::string Sealed(std::string_view record);
    // Whether the file has a check value; throws when it has one that fails, has the key elsewhere than at its end, or
    // ends in a text of a check value's length under a name that no field of `record` has, which is the check key's
    // name damaged, whatever became of its digits.
    static bool CheckSeal(std::string_view file, const Value& root, const Class& record);

    // Hands the current file to `accept`, with each key that a map repeats read as its last; if that file is lost,
    // damaged or `accept` throws anything, the newest other one that it takes. False when there is no file at all.
    // Throws NoneReadable, and touches nothing, when there are files and none can be read. A file that cannot be read
    // is set aside once another is taken.
    bool Read(const std::function<void(const Value& file, const std::string& path)>& accept);
    // When the newest file was set aside at the read, or the one that the setting names was missing: the time of the
    // one read instead, in UTC ticks.
    std::optional<std::int64_t> WentBackTo() const { return _wentBackTo; }
    // Whether the town went back because the file that the setting names was missing, not damaged.
    bool NewestWasMissing() const { return _newestWasMissing; }
    // Throws when the disk refuses, and the previous state then stays current.
    void Write(std::string_view json);
    static void Delete();
    // Moves each file there is to a free name beside it, which no write takes, and gives those names. It deletes
    // nothing, so that a player who starts anew still has the files of the old town. Throws when the disk refuses, with
    // every file back where it was.
    static std::vector<std::string> SetAside();

private:
    const Class& _record;
    // Differs from the setting after a fallback; the next write must spare this file.
    std::optional<int> _idInUse;
    std::optional<std::int64_t> _wentBackTo;
    bool _newestWasMissing = false;
};

} // namespace grellan
