#pragma once

#include "framework/startup/AppController.h"

namespace grellan {

class AdsExtension;
class Assets;
class BackendExtension;
class BucketManager;
class BuildingManager;
class CharacterHeartJobs;
class CityManager;
class Definitions;
class ErrorManager;
class GridManager;
class MarketManager;
class MinionsManager;
class MusicAppExtension;
class OfferManager;
class PlayerController;
class PlayerUnlockBehaviour;
class ResourcesManager;
class SoundAppExtension;
class TimeManager;
class VendorManager;
class VostrelGameSave;
struct SaveData;
struct SettingsSave;

// The way to the game's extensions. Asking for one that the scene lacks is an error.
// Each accessor is defined beside what it hands out, so the framework includes nothing above it.
class App {
public:
    // Framework
    static TimeManager& Time();
    static grellan::Assets& Assets();
    static MusicAppExtension& Music();
    static SoundAppExtension& Sound();
    // The player's choice of music and sound, which the save keeps
    static SettingsSave& AudioSettings();

    // Tables and progress
    static grellan::Definitions& Definitions();
    static VostrelGameSave& GameSave();
    static SaveData& CurrentSaveData();
    static ResourcesManager& Resources();
    static PlayerController& Player();
    static grellan::PlayerUnlockBehaviour& PlayerUnlockBehaviour();

    // The town
    static grellan::GridManager& GridManager();
    static grellan::BuildingManager& BuildingManager();
    static grellan::MinionsManager& MinionsManager();
    static grellan::BucketManager& BucketManager();
    static grellan::MarketManager& MarketManager();
    static grellan::VendorManager& VendorManager();
    static grellan::CityManager& CityManager();
    static grellan::CharacterHeartJobs& CharacterHeartJobs();
    static OfferManager& Offers();

    // Online
    static grellan::BackendExtension& BackendExtension();
    static AdsExtension& Ads();
    static grellan::ErrorManager& ErrorManager();

    static bool IsLoadingCompleted();

    // Any extension by its class: Find for code that can do without it, Get for code that cannot.
    template <class T>
    static Ref<T> Find()
    {
        const auto& controller = AppController::instance();
        return controller ? controller->GetExtension<T>() : nullptr;
    }

    template <class T>
    static T& Get()
    {
        if (const auto extension = Find<T>())
            return *extension;
        throw Error("The application has no {} extension", TypeName<T>());
    }
};

} // namespace grellan
