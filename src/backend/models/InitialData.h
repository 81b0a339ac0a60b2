#pragma once

#include "backend/wire/InitialDataResponse.h"
#include "framework/util/AssemblyExtensions.h"

namespace grellan {

// The blocks of data that a game starts from, by name. A later block replaces an earlier one.
class InitialData final : public IDataParser {
public:
    explicit InitialData(CodeModule module) { RegisterModels(module); }

    // Must come before any block is read, so that each is read as its model's record.
    static void RegisterModels(CodeModule module);
    void ParseData(const InitialDataResponse& response) override;

    // Empty when there is no such block.
    std::any operator[](std::string_view dataName) const;

private:
    std::map<std::string, std::any, std::less<>> _blocks;
};

} // namespace grellan
