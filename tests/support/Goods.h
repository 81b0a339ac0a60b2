#pragma once

#include "framework/App.h"
#include "game/economy/ResourcesManager.h"
#include "game/save/SaveData.h"

namespace grellan {

// Short ways to the save and the goods of the game that a fixture has started. Storage limits do not apply.
struct Goods {
    static SaveData& Saved() { return App::CurrentSaveData(); }
    static int Held(std::string_view resource) { return App::Resources().GetResourceAmount(resource); }
    static void Give(const std::string& resource, int amount) { App::Resources().AddResource(resource, amount, true); }
    // Whatever was held before.
    static void Hold(const std::string& resource, int amount)
    {
        App::Resources().RemoveResource(resource, Held(resource));
        Give(resource, amount);
    }
};

} // namespace grellan
