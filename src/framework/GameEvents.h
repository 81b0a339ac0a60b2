/*
 * Holds the game's shared events and hooks as static inline members, so each exists once in the
 * program and is reached without an instance. A HubEvent lists only argument types and brings
 * nothing back to the raiser, while a Hook has a full function signature and returns an answer.
 * Objects and texts travel as const references, small values such as numbers and Vec3 as copies.
 * The commented words inside an event's signature are the only names its arguments have, so order
 * matters wherever two of them share a type.
 */
#pragma once

#include "host/core/DateTime.h"
#include "host/core/Event.h"
#include "host/core/Math.h"

#include <string>

namespace grellan {

// Declared rather than included, which keeps the headers of the game's parts out of everything
// that includes this one. Code that looks inside an argument must include its definition itself.
class Bee;
class Blocker;
class BuildingBehaviour;
class BuildingBehaviourData;
class Camera;
class CityCharacter;
class Minion;
class PlayerLevelIcon;
class SceneObject;
class TownSign;
class UIPopup;
class UIProductSlot;
class UIResourceAmount;
class UIStorageShortcut;
class UIWindow;
struct BuildingData;
struct BuildingDefinition;
struct CityCharacterSave;
struct EventResourceClaimed;
struct JobSave;
struct OfferObject;
struct Price;

// Where the parts of the game meet without knowing each other. Anyone may raise or hear an event; a hook is a
// question that one provider answers.
class GameEvents {
    using String = const std::string&;
    using Prices = const std::vector<Price>&;
    // For objects held through Ref. The alias is a const reference, so passing it adds no owner; a
    // handler that needs the object after the call must copy the Ref.
    template <class T>
    using Handle = const Ref<T>&;
    // The same for data held through shared_ptr: only a copy of the pointer shares ownership.
    template <class T>
    using Shared = const std::shared_ptr<T>&;

public:
    // Start-up
    static inline HubEvent<> AppStarted;
    static inline HubEvent<> DefinitionsLoaded;
    static inline HubEvent<> LoadingCompleted;
    // The argument is the work itself: the raiser hands over a callback, and a handler has to take
    // it. It comes by reference, so a handler that runs it later needs its own copy.
    static inline HubEvent<const Callback<>&> CallNextFrame;
    static inline HubEvent<String> ShowError;

    // Camera
    static inline HubEvent<Vec3> CameraMove;
    // Carries no position, unlike CameraMove, so a handler that needs one must get it elsewhere.
    static inline HubEvent<> CameraMoved;
    static inline HubEvent<> CameraDragStarted;
    static inline HubEvent<> CameraDragEnded;
    static inline HubEvent<> CameraResetRotation;
    static inline HubEvent<> CameraRotateLeft;
    static inline HubEvent<> CameraRotateRight;
    // Takes a scene object and not a Vec3, so a raiser needs something in the scene to point at.
    static inline HubEvent<Handle<SceneObject>> FocusCameraToPosition;
    static inline HubEvent<> LockCamera;
    static inline HubEvent<> UnfocusFocusedCamera;

    // Taps on the world
    static inline HubEvent<Handle<Camera>> Select;
    // Passes a camera, as Select does, and not the thing under the finger.
    static inline HubEvent<Handle<Camera>> SelectDrag;
    static inline HubEvent<> SelectedNothing;
    static inline HubEvent<Handle<BuildingBehaviour>> BuildingSelected;
    static inline HubEvent<Handle<BuildingBehaviour>> ProxyBuildingSelected;
    // BuildingSelected passes the behaviour, this one the building's data, so a handler that pairs
    // the two must match different types.
    static inline HubEvent<Shared<BuildingData>> BuildingDeselected;
    static inline HubEvent<> MarketSelected;
    static inline HubEvent<> VendorSelected;
    static inline HubEvent<Handle<CityCharacter>> CityCharacterSelected;
    // The argument is a character, as in CityCharacterSelected, although the name speaks of a
    // house.
    static inline HubEvent<Handle<CityCharacter>> CityHouseDeselected;
    static inline HubEvent<Handle<Minion>> MinionSelected;
    static inline HubEvent<Handle<Bee>> BeeSelected;
    static inline HubEvent<Handle<Blocker>> BlockerSelected;
    static inline HubEvent<String /*cityPartId*/> CityPartSelected;
    static inline HubEvent<String /*featureId*/, Vec3> LockedFeatureClicked;
    static inline HubEvent<> MinionLairAddNotificationClicked;

    // Windows and popups
    static inline HubEvent<Handle<UIWindow>> FullScreenOpen;
    static inline HubEvent<> OpenDefaultWindow;
    static inline HubEvent<Handle<UIPopup>> FullScreenPopupOpen;
    static inline HubEvent<Handle<UIPopup>> FullScreenPopupClose;
    // The show and hide events identify the window by name alone, so a handler interested in one
    // window must compare the name.
    static inline HubEvent<String /*windowName*/> WindowShowStart;
    static inline HubEvent<String /*windowName*/> WindowShowEnd;
    static inline HubEvent<String /*windowName*/> WindowHideStart;
    static inline HubEvent<String /*windowName*/> WindowHideEnd;
    // The definition comes first here, while BuildingPlacedOnGrid and BuildingConfirmed put it
    // second; a handler for one does not fit the other.
    static inline HubEvent<const BuildingDefinition&, Handle<BuildingBehaviourData>> ShowSellBuilding;
    static inline HubEvent<> FactoryOfferSlotClicked;

    // Placing and moving buildings
    static inline HubEvent<Handle<BuildingBehaviourData>, const BuildingDefinition&> BuildingPlacedOnGrid;
    static inline HubEvent<Handle<BuildingBehaviourData>> BuildingRemovedFromGrid;
    static inline HubEvent<Handle<BuildingBehaviourData>> BuildingMoveStarted;
    static inline HubEvent<Handle<BuildingBehaviourData>> BuildingMoving;
    static inline HubEvent<Handle<BuildingBehaviourData>> BuildingMoveFinished;
    static inline HubEvent<Handle<BuildingBehaviourData>> BuildingMoveCanceled;
    static inline HubEvent<Handle<BuildingBehaviourData>> BuildingMoveConfirmed;
    static inline HubEvent<Handle<BuildingBehaviourData>, const BuildingDefinition&> BuildingConfirmed;
    // From here the argument is BuildingData in a shared_ptr, a different type from the
    // BuildingBehaviourData that the move events pass in a Ref.
    static inline HubEvent<Shared<BuildingData>> BuildingCreated;
    static inline HubEvent<Shared<BuildingData>> BuildingDestroyed;
    static inline HubEvent<Handle<BuildingBehaviourData>> GridHighLightUpdate;
    // Names no building, so only a handler that remembers the last GridHighLightUpdate knows which
    // one it was.
    static inline HubEvent<> GridHighLightEnd;

    // Construction and upgrades
    static inline HubEvent<Handle<BuildingBehaviour>> ShowPresentOverBuilding;
    static inline HubEvent<Shared<BuildingData>> BuildingConstructionFinished;
    static inline HubEvent<Shared<BuildingData>> BuildingConstructionClaimed;
    static inline HubEvent<Shared<BuildingData>, int /*gemCost*/> BuildingConstructionSpeedup;
    static inline HubEvent<Shared<BuildingData>> BuildingUpgraded;

    // Production
    static inline HubEvent<String /*productId*/> ProductionStarted;
    static inline HubEvent<> MaterialMissing;
    // The four product events pass the slot, which lets a handler tell which product is being
    // dragged.
    static inline HubEvent<Handle<UIProductSlot>> ProductPickedFromProductionList;
    static inline HubEvent<Handle<UIProductSlot>> ProductReturnedToProductionList;
    static inline HubEvent<Handle<UIProductSlot>> ProductDragging;
    static inline HubEvent<Handle<UIProductSlot>> ProductDropped;
    // The sickle events pass nothing, unlike the product drag above.
    static inline HubEvent<> FieldSickleStartDrag;
    static inline HubEvent<> FieldSickleDragging;
    static inline HubEvent<> FieldSickleStopDragging;

    // Custom candy
    static inline HubEvent<Shared<BuildingData>> OpenCustomCandy;
    static inline HubEvent<> CloseCustomCandy;
    static inline HubEvent<String /*resourceId*/> CustomCandyIngredientSelected;
    static inline HubEvent<> CustomCandyAllIngredientsReady;
    // Names the building by its id, while OpenCustomCandy passes its data.
    static inline HubEvent<String /*buildingId*/, int /*shape*/> CustomCandySelected;
    static inline HubEvent<> CustomCandyReset;
    static inline HubEvent<String /*buildingId*/, String /*candyId*/, Prices /*ingredients*/> CustomCandyCreated;

    // Jobs, characters and streets
    static inline HubEvent<Handle<CityCharacter>> CityCharacterJobListHeadClicked;
    static inline HubEvent<Handle<CityCharacter>> NextJobRequested;
    static inline HubEvent<> JobReset;
    static inline HubEvent<String /*characterId*/> JobGiftDelivered;
    static inline HubEvent<Handle<CityCharacter>, Shared<CityCharacterSave>> CharacterJobCompleted;
    static inline HubEvent<Handle<CityCharacter>, Shared<CityCharacterSave>, Prices> CharacterMilestoneClaimed;
    static inline HubEvent<Handle<CityCharacter>> CharacterHeartRewardReady;
    static inline HubEvent<Handle<CityCharacter>> HeartJobCharacterMovedToFactory;
    static inline HubEvent<Handle<CityCharacter>> HeartJobCharacterMovedToCity;
    static inline HubEvent<Handle<CityCharacter>> HeartJobActivated;
    static inline HubEvent<Handle<CityCharacter>, TimeSpan> HeartJobTimeLeftUpdated;
    // Hearts and change are both int, so swapping them still compiles.
    static inline HubEvent<Handle<CityCharacter>, int /*hearts*/, int /*change*/, String /*reason*/, Prices>
        HeartJobEnded;
    static inline HubEvent<Handle<TownSign>> StreetMilestoneCompleted;
    // Names the street by its city part id, while StreetMilestoneCompleted passes the sign itself.
    static inline HubEvent<String /*cityPartId*/, int /*milestone*/, Prices> StreetMilestoneClaimed;

    // Resources, level and shop
    static inline HubEvent<String /*resourceId*/> ResourceChanged;
    static inline HubEvent<Shared<EventResourceClaimed>> ResourceClaimed;
    // Shares its record type with ResourceClaimed, so one handler attached to both cannot tell
    // gain from use by the type.
    static inline HubEvent<Shared<EventResourceClaimed>> ResourceUsed;
    static inline HubEvent<> StorageFull;
    // With the arguments (5, "a", 12, "b") the amount is 5, the definition id "a", the instance id
    // 12 and the action type "b". Swapping the two numbers or the two texts would still compile.
    static inline HubEvent<int /*amount*/, String /*objDefId*/, int /*objInsId*/, String /*actionType*/> GemsChanged;
    static inline HubEvent<> PlayerLevelUp;
    static inline HubEvent<> PlayerLevelUpClaimed;
    // What was bought is one Price, but the cost is a list and may hold several.
    static inline HubEvent<const Price& /*bought*/, Prices /*cost*/> MarketBuy;
    static inline HubEvent<> MarketRefresh;
    static inline HubEvent<> MarketVisit;
    static inline HubEvent<> VendorQuestCompleted;
    static inline HubEvent<> BucketsUpgrade;
    static inline HubEvent<> BucketUsed;
    static inline HubEvent<Handle<Blocker>> BlockerRemoved;
    static inline HubEvent<Handle<Minion>> MinionAdded;
    // The offer is a plain reference with no shared ownership, so a handler that keeps it needs a
    // copy of the object.
    static inline HubEvent<const OfferObject&> OfferGenerated;
    static inline HubEvent<const OfferObject&> OfferPurchased;
    static inline HubEvent<String /*placement*/> AdStarted;
    static inline HubEvent<String /*placement*/, String /*result*/> AdFinished;

    // Questions to the heads-up display
    static inline Hook<Ref<UIResourceAmount>(String resourceId)> GetResourceAmountElement{"GetResourceAmountElement"};
    // The text repeats the member's name; keep both in step when renaming a hook.
    static inline Hook<Ref<UIStorageShortcut>()> GetUIStorageShortcut{"GetUIStorageShortcut"};
    static inline Hook<Ref<PlayerLevelIcon>()> GetPlayerLevelIcon{"GetPlayerLevelIcon"};

    // Questions to the world
    static inline Hook<bool(Handle<Camera>)> SelectStartDrag{"SelectStartDrag"};
    static inline Hook<Vec3()> GetMouseGroundPosition{"GetMouseGroundPosition"};
    static inline Hook<std::shared_ptr<BuildingData>(String buildingId)> GetFirstBuildingById{"GetFirstBuildingById"};
    // Calling it with (3, 5) asks for x 3 and z 5. The result is a shared_ptr, which can be empty,
    // so test it before use.
    static inline Hook<std::shared_ptr<BuildingData>(int x, int z)> GetBuildingAtGrid{"GetBuildingAtGrid"};
    static inline Hook<Ref<SceneObject>()> GetCityCharacterFocusPoint{"GetCityCharacterFocusPoint"};

    // Questions to the rules
    static inline Hook<bool(const BuildingDefinition&)> IsBuildingLimitOk{"IsBuildingLimitOk"};
    static inline Hook<int(const BuildingDefinition&)> GetBuildingBuiltCount{"GetBuildingBuiltCount"};
    // Asks by id, whereas the limit and count questions above need the whole definition.
    static inline Hook<bool(String buildingId)> IsBuildingUnlocked{"IsBuildingUnlocked"};
    static inline Hook<bool(String productId)> IsProductUnlocked{"IsProductUnlocked"};
    static inline Hook<std::shared_ptr<JobSave>()> GenerateRandomJob{"GenerateRandomJob"};
    // Takes no character, so the caller cannot say through the hook whose job it wants.
    static inline Hook<std::shared_ptr<JobSave>()> GenerateCharacterJob{"GenerateCharacterJob"};
    // Price is only declared in this header, so code that asks or answers this needs its full
    // definition first.
    static inline Hook<std::vector<Price>()> GetVendorCustomCandy{"GetVendorCustomCandy"};
};

} // namespace grellan
