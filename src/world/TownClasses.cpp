/*
 * Adds the camera, grid, scenery and city part components to the class registry, one call for each
 * group of related classes.
 */
#include "world/TownClasses.h"

#include "host/data/ClassRegistry.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Image.h"
#include "world/camera/CameraAutoFocus.h"
#include "world/camera/CameraBorders.h"
#include "world/camera/CameraControls.h"
#include "world/camera/CameraDrag.h"
#include "world/camera/CameraTouchRotate.h"
#include "world/grid/Blocker.h"
#include "world/grid/GridHighLight.h"
#include "world/grid/GridManager.h"
#include "world/grid/TileMap.h"
#include "world/scenery/AutoRotate.h"
#include "world/scenery/BucketPhysics.h"
#include "world/scenery/CameraFollowers.h"
#include "world/scenery/CityPart.h"
#include "world/scenery/CityPartsManager.h"
#include "world/scenery/GameCanvases.h"
#include "world/scenery/Scatter.h"
#include "world/scenery/TimeOfDay.h"
#include "world/scenery/TownSign.h"
#include "world/selection/MouseToObjectSelection.h"

namespace grellan {

// Registration names types and builds nothing. A class left out of these lists is not registered
// by this function, even if its header is included above.
void RegisterTownClasses()
{
    ClassRegistry::Add<CameraAutoFocus, CameraBorders, CameraControls, CameraDrag, CameraTouchRotate>();
    // GridTile has no include of its own name, so its declaration comes in with another grid
    // header.
    ClassRegistry::Add<Blocker, GridHighLight, GridManager, GridTile, TileMap, MouseToObjectSelection>();
    // None of these four has a header named after it; they are the classes that tie canvases and
    // objects to a camera.
    ClassRegistry::Add<AssignCameraToCanvas, AssignMainCameraToCanvas, AutoLookAtCamera, MoveTowardsCamera>();
    // BuildingGameCanvas and JobGameCanvas both depend on the include of GameCanvases.h.
    ClassRegistry::Add<AutoRotate, BucketPhysics, BuildingGameCanvas, JobGameCanvas, Scatter, TimeOfDay>();
    ClassRegistry::Add<CityPart, CityPartsManager, TownSign>();
}

} // namespace grellan
