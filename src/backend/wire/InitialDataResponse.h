#pragma once

#include "backend/wire/ResponseData.h"

namespace grellan {

struct InitialDataEnvelope;
using InitialDataConverter = PolymorphicConverter<InitialDataEnvelope>;

// One named block of the data that a game starts from.
struct InitialDataEnvelope {
    std::string Type;
    Value Data;
    FIELDS(Type, Data);

    // The data as the record registered for its type; empty when there is none.
    std::any InitialData;

    void AfterRead() { InitialData = InitialDataConverter::ReadData(Type, Data); }
};

using InitialDataResponse = ResponseWith<std::vector<InitialDataEnvelope>>;

// Takes in the blocks of each successful answer.
class IDataParser {
public:
    virtual ~IDataParser() = default;
    virtual void ParseData(const InitialDataResponse& response) = 0;
};

} // namespace grellan
