/*
 * Subscribes to game events on creation and raises matching events on the tutorial's hub. Window
 * events keep their window name, while buildings and selected characters become custom triggers
 * named by a fixed prefix and an id. The tutorial can thus react to the game without listening to
 * it directly.
 */
#include "tutorial/TutorialIntegration.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"
#include "game/definitions/DefinitionsData.h"
#include "game/economy/PlayerController.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/save/SaveData.h"

namespace grellan {

void TutorialIntegration::OnCreated()
{
    RelayWindows();
    RelayBuildings();
    RelayProgress();
}

void TutorialIntegration::RelayWindows()
{
    // The inner lambda outlives this call, so it refers to the hub's own event, not to a local;
    // listeners that join the hub later are reached too.
    const auto as = [](const auto& event) { return [&event](const std::string& window) { event(window); }; };
    GameEvents::WindowShowStart.Add(this, as(TutorialEvents::PopupOpenStart));
    GameEvents::WindowShowEnd.Add(this, as(TutorialEvents::PopupOpenComplete));
    GameEvents::WindowHideStart.Add(this, as(TutorialEvents::PopupCloseStart));
    GameEvents::WindowHideEnd.Add(this, as(TutorialEvents::PopupCloseComplete));
}

void TutorialIntegration::RelayBuildings()
{
    // Keeps only the pointer to the prefix, so pass string literals, which live as long as the
    // program. A definition with the id "Mill" raises "BuildingPlacedOnGrid_Mill".
    const auto placementAs = [](const char* prefix) {
        return [prefix](const Ref<BuildingBehaviourData>&, const BuildingDefinition& definition) {
            TutorialEvents::TutorialCustomTriggerEvent(prefix + definition.Id);
        };
    };
    // These events carry the building, not its definition, so the id comes from its save.
    const auto constructionAs = [](const char* prefix) {
        return [prefix](const std::shared_ptr<BuildingData>& building) {
            TutorialEvents::TutorialCustomTriggerEvent(prefix + building->BuildingSave.DefId);
        };
    };
    GameEvents::BuildingPlacedOnGrid.Add(this, placementAs("BuildingPlacedOnGrid_"));
    GameEvents::BuildingConfirmed.Add(this, placementAs("BuildingPlaceConfirmed_"));
    GameEvents::BuildingConstructionFinished.Add(this, constructionAs("BuildingConstructionFinished_"));
    GameEvents::BuildingConstructionClaimed.Add(this, constructionAs("BuildingConstructionClaimed_"));
}

void TutorialIntegration::RelayProgress()
{
    // Reads the level when the claim happens, not when the listener is added.
    GameEvents::PlayerLevelUpClaimed.Add(this, [] { TutorialEvents::PlayerLevelUp(App::Player().GetCurrentLevel()); });
    GameEvents::CharacterJobCompleted.Add(this, [](const Ref<CityCharacter>& character, const auto& save) {
        TutorialEvents::JobCompleted(character->Id, save->JobsCompleted);
    });
    GameEvents::CityCharacterSelected.Add(this, [](const Ref<CityCharacter>& character) {
        // Selecting a locked character raises no trigger.
        if (character->IsCharacterUnlocked())
            TutorialEvents::TutorialCustomTriggerEvent("Character_" + character->Id);
    });
}

} // namespace grellan
