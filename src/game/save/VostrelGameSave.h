#pragma once

#include "game/save/GameSave.h"
#include "game/save/SaveData.h"

namespace grellan {

using SaveDataFile = AbstractSaveDataFile<SaveData>;
using SaveDataProfile = AbstractSaveDataProfile<SaveData>;

// The game's save: it adds the new player's stock and keeps the camera's pose.
class VostrelGameSave : public GameSave<SaveData> {
    CLASS(VostrelGameSave, GameSave<SaveData>);

public:
    // The record as a write would put it in the file now, but for its time stamp.
    Value Snapshot();

private:
    std::vector<std::string> TakeOutUnknownItems(SaveData& record, const Value& file,
                                                 KeptItems<SaveData>& kept) override;
    void OnNewPlayer() override;
    void OnLoad() override;
    void BeforeSave() override { SaveCamera(); }

    void AddNewPlayerResources();
    void KeepLevelInTable();
    void SaveCamera();
    void LoadCamera();
};

} // namespace grellan
