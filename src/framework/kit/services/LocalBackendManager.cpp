#include "framework/kit/services/LocalBackendManager.h"

#include "framework/Log.h"
#include "framework/kit/data/AbstractRemoteData.h"
#include "framework/kit/data/LocalDataProvider.h"
#include "host/core/Files.h"
#include "host/data/Json.h"
#include "host/platform/Device.h"

namespace grellan {

std::unique_ptr<IDataProvider> LocalBackendManager::GetDataProvider(AbstractRemoteData&)
{
    return std::make_unique<LocalDataProvider>();
}

void LocalBackendManager::Load(AbstractRemoteData& data)
{
    Database& database = OpenDatabase();
    if (const auto stored = database.find(data.reference()); stored != database.end())
        data.BindFromSnapshot(stored->second.Snapshot());
}

void LocalBackendManager::Save(AbstractRemoteData& data)
{
    Database& database = OpenDatabase();
    database[data.reference()] = {&data, data.GetSnapshot()};

    Value store = Value::Map();
    for (auto& [reference, stored] : database)
        store.Set(reference, stored.Snapshot());
    Files::Replace(FullPath(), serializationFormat == DataFormat::Binary ? PrintCbor(store) : PrintJson(store));
    Log::Debug(FullPath());
}

const Value& LocalBackendManager::Stored::Snapshot()
{
    if (object)
        snapshot = object->GetSnapshot();
    return snapshot;
}

void LocalBackendManager::InitializeInternal()
{
    OpenDatabase();
    _onInitialized();
}

// Also on first use, so that a save ahead of this extension's turn cannot replace the store with less.
LocalBackendManager::Database& LocalBackendManager::OpenDatabase()
{
    if (localDatabase)
        return *localDatabase;
    try {
        localDatabase = Files::Exists(FullPath()) ? ReadDatabase() : Database();
    } catch (const Error& error) {
        Log::Error(fmt::format("The local store is unreadable ({}) and is kept as {}", error.what(),
                               Files::SetAside(FullPath())));
        localDatabase.emplace();
    }
    return *localDatabase;
}

LocalBackendManager::Database LocalBackendManager::ReadDatabase() const
{
    const std::string bytes = Files::Read(FullPath()).value_or("");
    const Value store = serializationFormat == DataFormat::Binary ? ParseCbor(bytes) : ParseJson(bytes);
    if (!store.IsMap())
        throw Error("it holds no map");
    Database database;
    for (const auto& [reference, snapshot] : store.Entries())
        database[reference].snapshot = snapshot;
    return database;
}

std::string LocalBackendManager::FullPath() const
{
    return Device::DataPath(filePath + ".data");
}

} // namespace grellan
