#pragma once

#include "host/data/Value.h"

#include <functional>
#include <optional>
#include <vector>

namespace grellan {

// Why a file cannot be used as it stands, when its only faults are items that name ids the tables lack, as after a
// change of the tables. Each names the item and the id.
class UnknownItems : public Error {
public:
    explicit UnknownItems(std::vector<std::string> items) : Error(items.at(0)), _items(std::move(items)) {}
    const std::vector<std::string>& Items() const { return _items; }

private:
    std::vector<std::string> _items;
};

// The two save files, written in turn, and the stored setting that names the one with the latest complete state.
class SaveFiles {
public:
    static int CurrentId();
    static std::string PathOf(int id);

    // Hands the current file to `accept`; if that file is lost or `accept` throws, the newest other one that it takes.
    // When it takes none, the newest file whose only faults are UnknownItems goes to it again with `withoutUnknown`
    // set, and a warning names each item. False when there is no file at all. Throws, and touches nothing, when there
    // are files and none can be read. A file that cannot be read is set aside once another is taken.
    bool Read(const std::function<void(const Value& file, bool withoutUnknown)>& accept);
    // Throws when the disk refuses, and the previous state then stays current.
    void Write(std::string_view json);
    static void Delete();

private:
    // Differs from the setting after a fallback; the next write must spare this file.
    std::optional<int> _idInUse;
};

} // namespace grellan
