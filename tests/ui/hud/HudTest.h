#pragma once

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/economy/ResourcesManager.h"
#include "support/GameTest.h"

namespace grellan {

// The started game, and short ways to its goods and to what its screen says.
class HudTest : public GameTest {
protected:
    void SetUp() override { Play("wait 1"); }

    static void Claim(const std::vector<Price>& prices)
    {
        GameEvents::ResourceClaimed(MakeClaim({.PriceList = prices}));
    }

    template <class T>
    static T& Find(std::string_view path)
    {
        return *Scene::Root().Find(path)->GetComponent<T>();
    }
};

} // namespace grellan
