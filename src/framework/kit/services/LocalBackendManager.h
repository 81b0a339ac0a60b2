#pragma once

#include "framework/kit/services/AbstractBackendManager.h"

namespace grellan {

// A tree of nodes has no bytes of its own, so it goes to disk as JSON.
enum class DataFormat { Binary, JSON, Nodes };

// A backend that is one file in the data folder.
class LocalBackendManager : public AbstractBackendManager {
    CLASS(LocalBackendManager, AbstractBackendManager);

public:
    bool enableReserialization = false;
    DataFormat previousSerialization = DataFormat::JSON;
    DataFormat serializationFormat = DataFormat::Binary;
    std::string filePath = "LocalBackendManager";
    FIELDS(enableReserialization, previousSerialization, serializationFormat, filePath);

    std::unique_ptr<IDataProvider> GetDataProvider(AbstractRemoteData& data) override;

    // Data that was never saved stays as it is.
    void Load(AbstractRemoteData& data);
    // Writes the whole store. Throws when it cannot, and the file is then the old one.
    void Save(AbstractRemoteData& data);

private:
    // The store holds the saved object itself for as long as that lives.
    struct Stored {
        Ref<AbstractRemoteData> object;
        Value snapshot;

        const Value& Snapshot();
    };
    using Database = std::map<std::string, Stored>;

    void InitializeInternal() override;
    Database& OpenDatabase();
    Database ReadDatabase() const;
    std::string FullPath() const;

    std::optional<Database> localDatabase;
};

} // namespace grellan
