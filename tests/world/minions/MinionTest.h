/*
 * Gives minion tests a running town, short access to the manager and the hired minions, and a way
 * to hire without the lair.
 */
#pragma once

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/minions/MinionsManager.h"
#include "game/save/SaveData.h"
#include "host/scene/Scene.h"
#include "support/GameTest.h"
#include "world/minions/Minion.h"

namespace grellan {

// The shipped town at a level at which three minions may be hired.
class MinionTest : public GameTest {
protected:
    MinionTest()
    {
        // The level is only written to the save here; the restart makes the game start from it.
        Play("wait 0.1");
        App::CurrentSaveData().PlayerSave.Level = 12;
        Play("restart 0\nlook Minion_Lair\nwait 0.5");
    }

    static MinionsManager& Manager() { return App::MinionsManager(); }
    static Minion& Hired(int index) { return *Manager().Minions().at(index); }

    // Neither charges coins nor minds the level's limit.
    void Hire(int count)
    {
        for (int i = 0; i < count; ++i)
            Manager().AddNewMinion();
        Play("wait 0.1");
    }
};

} // namespace grellan
