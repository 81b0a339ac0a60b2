/*
 * Adds the components of the whole town to the class registry in a single function, grouped as the
 * view and land, the things that stand on it, and the streets. Many of these classes are also
 * listed in RegisterBuildingClasses, RegisterGatheringClasses and RegisterTownClasses, so a
 * renamed or removed component may need the same edit there.
 */
#include "world/WorldClasses.h"

#include "game/economy/gathering/BucketManager.h"
#include "host/data/ClassRegistry.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/render/ParticleSystem.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Image.h"
#include "world/bubbles/GameCanvases.h"
#include "world/bubbles/UIBuildingWorldInfoManager.h"
#include "world/bubbles/UIPoolWorldInfo.h"
#include "world/buildings/BuildingConstructionManager.h"
#include "world/buildings/BuildingCustomShape.h"
#include "world/buildings/CropStages.h"
#include "world/buildings/FactorySteam.h"
#include "world/buildings/FieldBehaviour.h"
#include "world/camera/CameraAutoFocus.h"
#include "world/camera/CameraBorders.h"
#include "world/camera/CameraControls.h"
#include "world/camera/CameraTouchRotate.h"
#include "world/gathering/BeesManager.h"
#include "world/gathering/Bucket.h"
#include "world/gathering/BucketPhysics.h"
#include "world/gathering/Pendulum.h"
#include "world/grid/Blocker.h"
#include "world/grid/GridHighLight.h"
#include "world/grid/GridManager.h"
#include "world/grid/TileMap.h"
#include "world/landmarks/BuildingProxy.h"
#include "world/landmarks/FeatureSights.h"
#include "world/placement/BuildingDrag.h"
#include "world/placement/BuildingOverlay.h"
#include "world/scenery/AutoRotate.h"
#include "world/scenery/CameraFollowers.h"
#include "world/scenery/Scatter.h"
#include "world/scenery/TimeOfDay.h"
#include "world/selection/GameController.h"
#include "world/selection/MouseToObjectSelection.h"
#include "world/streets/CityHouse.h"
#include "world/streets/CityPart.h"
#include "world/streets/CityPartsManager.h"
#include "world/streets/TownSign.h"
#include "world/streets/bubbles/UIJobWorldInfoManager.h"
#include "world/streets/bubbles/UIStreetWorldNotifications.h"
#include "world/traffic/GiftBehaviour.h"
#include "world/traffic/TruckManager.h"

namespace grellan {

// Passes types to the registry and creates no components. BuildingBehaviour, BuildingManager and
// the other economy building classes are not in these lists, though RegisterBuildingClasses has
// them.
void RegisterWorldClasses()
{
    // The view and the land
    ClassRegistry::Add<CameraAutoFocus, CameraBorders, CameraControls, CameraTouchRotate>();
    ClassRegistry::Add<MouseToObjectSelection, GameController>();
    // GridTile is the one class in this call without an include named after it.
    ClassRegistry::Add<Blocker, GridHighLight, GridManager, GridTile, TileMap>();
    // Four separate classes that follow or serve a camera, with no header named after any of them.
    ClassRegistry::Add<AssignCameraToCanvas, AssignMainCameraToCanvas, AutoLookAtCamera, MoveTowardsCamera>();
    ClassRegistry::Add<AutoRotate, Scatter, TimeOfDay>();

    // What stands on it
    ClassRegistry::Add<BuildingDrag, BuildingOverlay, BuildingConstructionManager, BuildingPresent>();
    ClassRegistry::Add<BuildingCustomShape, CropStages, FactorySteam, FieldBehaviour>();
    // The market and the vendor have behaviours of their own, listed beside the general
    // BuildingProxy.
    ClassRegistry::Add<BuildingProxy, MarketBehaviour, VendorBehaviour>();
    // The same set as in RegisterGatheringClasses, with BucketPhysics added.
    ClassRegistry::Add<BucketManager, Bucket, BucketPhysics, Pendulum, BeesManager, Bee>();
    // The manager creates UIBuildingWorldInfo bubbles from a template, so the bubble's class is
    // listed next to it.
    ClassRegistry::Add<UIBuildingWorldInfo, UIBuildingWorldInfoManager, UIPoolWorldInfo>();
    // Lists the two concrete canvases and not GameCanvas, their shared base. GameCanvases.h merely
    // forward declares Canvas and Image; their full types come from the host/widgets includes
    // above.
    ClassRegistry::Add<BuildingGameCanvas, JobGameCanvas>();

    // The streets
    ClassRegistry::Add<CityHouse, CityPart, CityPartsManager, TownSign, UIStreetWorldNotifications>();
    // The three job and heart bubbles have no includes under their own names.
    ClassRegistry::Add<UIJobWorldInfoManager, UIJobWorldInfo, UIHeartJobWorldInfo, UIHeartRewardWorldInfo>();
    ClassRegistry::Add<TruckManager, TruckBehaviour, TruckPathPoint, GiftBehaviour>();
}

} // namespace grellan
