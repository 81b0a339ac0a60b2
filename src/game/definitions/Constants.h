#pragma once

// The ids that the rules know by name.
namespace grellan::Constants {

// Resources
inline constexpr char Xp[] = "Xp";
inline constexpr char Coin[] = "Coin";
inline constexpr char Gem[] = "Gem";
inline constexpr char Chocolate[] = "Chocolate";
inline constexpr char Milk[] = "Milk";
inline constexpr char Bees[] = "Bees";
inline constexpr char SickleId[] = "SystemSickle";

// Kinds of resource
inline constexpr char ResourceTypeProduct[] = "product";
inline constexpr char ResourceTypeRaw[] = "raw";

// Buildings
inline constexpr char Storage[] = "Storage";
inline constexpr char BucketStand[] = "Bucket_Stand";
inline constexpr char Field[] = "Field";
inline constexpr char Tree[] = "Tree";
inline constexpr char MinionLair[] = "Minion_Lair";
inline constexpr char Vendor[] = "Vendor";
inline constexpr char Market[] = "Market";

// Tabs of the build menu
inline constexpr char CategoryBuilding[] = "Building";
inline constexpr char CategoryEcolab[] = "Ecolab";
inline constexpr char CategoryDecoration[] = "Decoration";

// Features
inline constexpr char CustomCandy[] = "CustomCandy";

// Variables
inline constexpr char HeartRewardDelayMin[] = "HeartRewardDelayMin";
inline constexpr char HeartRewardDelayMax[] = "HeartRewardDelayMax";
inline constexpr char MaxHeartsPerCharacter[] = "MaxHeartsPerCharacter";
inline constexpr char MarketRefresh[] = "MarketRefresh";
inline constexpr char CharacterFactoryJob[] = "CharacterFactoryJob";
inline constexpr char BucketRefresh[] = "BucketRefresh";
inline constexpr char BucketAdRefresh[] = "BucketAdRefresh";
inline constexpr char BucketRefreshGemCost[] = "BucketRefreshGemCost";
inline constexpr char MinionCoins[] = "MinionCoins";
inline constexpr char JobRefreshLevel[] = "JobRefreshLevel";
inline constexpr char JobRefreshCooldown[] = "JobRefreshCooldown";

// Placements of rewarded advertisements
inline constexpr char AdSpeedUpBucket[] = "SpeedUpBucket";
inline constexpr char AdRefreshMarket[] = "Market";

// Kinds of vendor quest
inline constexpr char VendorConditionCustomCandy[] = "CustomCandy";
inline constexpr char VendorConditionProduct[] = "Product";
inline constexpr char VendorConditionMaterial[] = "Material";

// How the id of every custom candy begins
inline constexpr char CustomCandyPrefix[] = "c;";

// The id of every heart job, which has no row of its own
inline constexpr char HeartJobId[] = "CharacterJob";

inline constexpr float BlockerRemoveAnimationDuration = 5;

} // namespace grellan::Constants
