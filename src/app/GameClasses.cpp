/*
 * Puts the class lists of all features behind one call, which Game makes before it loads its
 * scene. A new list takes effect only once its function is called here; until then scene files
 * cannot use its components.
 */
#include "app/GameClasses.h"

#include "app/standins/StandInClasses.h"
#include "framework/FrameworkClasses.h"
#include "game/RuleClasses.h"
#include "services/OnlineClasses.h"
#include "story/StoryClasses.h"
#include "tutorial/TutorialClasses.h"
#include "ui/framework/UIFrameworkClasses.h"
#include "ui/hud/HudClasses.h"
#include "ui/production/ProductionClasses.h"
#include "ui/widgets/UIWidgetClasses.h"
#include "ui/windows/GatheringWindowClasses.h"
#include "ui/windows/TradeWindowClasses.h"
#include "ui/windows/building/BuildingWindowClasses.h"
#include "ui/windows/candy/CandyClasses.h"
#include "ui/windows/jobs/JobWindowClasses.h"
#include "ui/windows/level/LevelClasses.h"
#include "ui/windows/minions/MinionClasses.h"
#include "ui/windows/storage/StorageClasses.h"
#include "world/WorldClasses.h"

namespace grellan {

// Game's constructor makes this call, so a process that makes several games runs every list once
// for each of them. A registration function therefore has to bear being called again.
void RegisterGameClasses()
{
    // Framework
    RegisterFrameworkClasses();

    // Rules
    RegisterRuleClasses();

    // World
    RegisterWorldClasses();

    // Interface
    RegisterUIFrameworkClasses();
    RegisterBuildingWindowClasses();
    RegisterGatheringWindowClasses();
    RegisterUIWidgetClasses();
    RegisterHudClasses();
    RegisterStorageClasses();
    RegisterMinionClasses();
    RegisterTradeWindowClasses();
    RegisterCandyClasses();
    RegisterLevelClasses();
    RegisterProductionClasses();
    RegisterJobWindowClasses();

    // Tutorial and story
    RegisterTutorialClasses();
    RegisterStoryClasses();

    // Online
    RegisterOnlineClasses();
    RegisterStandInClasses();
}

} // namespace grellan
