/*
 * Gathers the state of one town into a single record, which is saved and loaded as a whole. After
 * a file is read, ResolveSavedIds checks the ids in the record against the tables before the
 * managers use it. Items it takes out that the player owns go back in at every write.
 */
#pragma once

#include "framework/audio/SettingsSave.h"
#include "game/save/AbstractSaveData.h"
#include "game/save/records/BeesSave.h"
#include "game/save/records/BucketSave.h"
#include "game/save/records/BuildingData.h"
#include "game/save/records/CameraSave.h"
#include "game/save/records/CharacterInFactorySave.h"
#include "game/save/records/CityCharacterSave.h"
#include "game/save/records/CityPartSave.h"
#include "game/save/records/MarketSave.h"
#include "game/save/records/MinionsSave.h"
#include "game/save/records/OffersSave.h"
#include "game/save/records/PlayerSave.h"
#include "game/save/records/ResourcesData.h"
#include "game/save/records/TutorialSave.h"
#include "game/save/records/VendorSave.h"

namespace grellan {

// The player's whole game. The field lists of this record and of those within it are the format of the save files.
struct SaveData : AbstractSaveData {
    CLASS(SaveData, AbstractSaveData);

    int Version = 1;
    int Sessions = 0;
    // The namespace is spelled out because the member has the same name as its type and would
    // otherwise hide it within the struct.
    grellan::CameraSave CameraSave;
    grellan::PlayerSave PlayerSave;
    grellan::ResourcesData ResourcesData;
    // Order matters: where two buildings claim the same ground, the earlier one stands and
    // ResolveSavedIds keeps the later one aside.
    std::vector<std::shared_ptr<BuildingData>> Buildings;
    grellan::BeesSave BeesSave;
    grellan::MarketSave MarketSave;
    MinionsSave Minions;
    std::vector<std::shared_ptr<CityCharacterSave>> Characters;
    std::vector<std::string> OneTimeJobsGenerated;
    std::vector<std::string> RemovedBlockers;
    // An OLE date of the local clock.
    double JobResetCooldownUntil = 0;
    grellan::TutorialSave TutorialSave;
    grellan::BucketSave BucketSave;
    grellan::CharacterInFactorySave CharacterInFactorySave;
    grellan::VendorSave VendorSave;
    std::vector<CityPartSave> CityPartsSave;
    grellan::SettingsSave SettingsSave;
    grellan::OffersSave OffersSave;
    // In UTC ticks.
    std::int64_t BucketRefreshAdCooldownStart = 0;
    // Gives every building one more place.
    bool BeginnersPackBought = false;
    // A member left out of this list is not part of the file. SaveFiles::CheckSeal also goes by
    // these names: eight characters of text at the end of a file count as data under a listed
    // name, but as a damaged seal under an unknown one.
    FIELDS(Version, Sessions, CameraSave, PlayerSave, ResourcesData, Buildings, BeesSave, MarketSave, Minions,
           Characters, OneTimeJobsGenerated, RemovedBlockers, JobResetCooldownUntil, TutorialSave, BucketSave,
           CharacterInFactorySave, VendorSave, CityPartsSave, SettingsSave, OffersSave, BucketRefreshAdCooldownStart,
           BeginnersPackBought);
};

} // namespace grellan
