#pragma once

#include "host/data/Json.h"

namespace grellan {

// An asset that carries one saved record: "<path>.json", in the form of a save file.
template <class T>
struct AbstractSaveDataFile {
    bool ReadOnly = true;
    T SaveData;

    static std::shared_ptr<AbstractSaveDataFile> Load(const std::string& path)
    {
        const auto json = AssetStore::ReadFile(path + ".json");
        if (!json)
            return nullptr;
        const auto file = std::make_shared<AbstractSaveDataFile>();
        ReadValue(file->SaveData, ParseJson(*json));
        return file;
    }
};

// Pairs a new player's record with one in progress, for editing tools.
template <class T>
struct AbstractSaveDataProfile {
    std::shared_ptr<const AbstractSaveDataFile<T>> ProfileNewPlayerSaveData;
    std::shared_ptr<const AbstractSaveDataFile<T>> ProfileSaveData;
    FIELDS(ProfileNewPlayerSaveData, ProfileSaveData);
};

} // namespace grellan
