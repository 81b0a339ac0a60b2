#pragma once

#include "drive/autoplay/Hands.h"
#include "drive/autoplay/Plan.h"

// What a player does in the town. Each errand starts with no window open, does one helping of its work if there is
// any, and says whether there was.
namespace grellan::Errands {

// Farming.cpp
bool HarvestFields(Hands& hands);
bool SowFields(Hands& hands);
bool TendTree(Hands& hands);

// Gathering.cpp
bool FillBucket(Hands& hands);
bool RefillBucket(Hands& hands);
bool AddBucket(Hands& hands);
bool CatchBee(Hands& hands);

// Cooking.cpp
bool RunFactory(Hands& hands);
bool UpgradeFactory(Hands& hands);
bool HurryFactory(Hands& hands);
bool InventCandy(Hands& hands);

// Neighbours.cpp
bool DeliverJob(Hands& hands);
bool ReplaceJob(Hands& hands);
bool CollectMilestone(Hands& hands);
bool CollectStreetMilestone(Hands& hands);
bool ServeVisitor(Hands& hands);
bool CollectHeartReward(Hands& hands);

// Building.cpp
bool Build(Hands& hands);
bool Decorate(Hands& hands);
bool Unwrap(Hands& hands);
bool ClearLand(Hands& hands);

// Storing.cpp
bool EnlargeStorage(Hands& hands);
bool MakeRoom(Hands& hands);

// Trading.cpp
bool GoToMarket(Hands& hands);
bool ServeVendor(Hands& hands);
bool BuyOffer(Hands& hands);

// Minions.cpp
bool HireMinion(Hands& hands);
bool DressMinion(Hands& hands);
bool EmptyMinionPockets(Hands& hands);

// Steps that errands share
bool CanHandOver(const std::vector<Price>& order);
// In the open picker.
void ChooseCandy(Hands& hands, const Price& wish);
// In the open window of a bush, rock, puddle or stump.
void SwingTool(Hands& hands, SceneObject& obstacle);

} // namespace grellan::Errands
