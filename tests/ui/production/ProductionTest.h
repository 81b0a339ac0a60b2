/*
 * Starts a scripted game and shortens the way to a given level or a claimed factory. It mixes
 * direct writes to the save with script steps that the game itself must answer.
 */
#pragma once

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingManager.h"
#include "game/save/SaveData.h"
#include "host/scene/Scene.h"
#include "support/GameTest.h"

namespace grellan {

// A started game, with ways to arrange stock, level and factories.
class ProductionTest : public GameTest {
protected:
    void SetUp() override { Play("wait 0.5"); }

    static void SetPlayerLevel(int level)
    {
        App::CurrentSaveData().PlayerSave.Level = level;
        // The level was written straight into the save, so the unlocks have to be worked out again
        // by hand.
        App::PlayerUnlockBehaviour().Refresh();
    }

    // Finished, and with the camera over it.
    BuildingBehaviour& BuildFactory(int places, const std::string& id = "Factory_Lollipop", Vec3 position = {24, 0, 2})
    {
        const auto data =
            BuildingData::CreateNewBuilding(App::Definitions().GetBuildingDefinition(id), position, NoRotation);
        Play(fmt::format("look {}\naway 100000\nwait 1\ntap Completed/ButtonClaim", id));
        // Levels count from 0, so one place is level 0 and two are level 1. This is set only after
        // the claim.
        data->BuildingSave.Level = places - 1;
        Play("wait 4");
        return *data->BuildingBehaviour;
    }
};

} // namespace grellan
