/*
 * Switches a comic screen's panel and turns its continue tap into the book's continue event.
 * Initialize hides the listed extra elements, then calls the virtual hook in which a screen adds
 * its listeners.
 */
#include "story/screens/BaseScreenUIController.h"

#include "story/ICBEvents.h"
#include "story/UIComponentExtensions.h"

namespace grellan {

void BaseScreenUIController::Initialize()
{
    DeactivateComponentsOnStart();
    InitializeListeners();
}

void BaseScreenUIController::Activate()
{
    UIComponentExtensions::Activate(*_mainPanel);
}

void BaseScreenUIController::Deactivate()
{
    UIComponentExtensions::Deactivate(*_mainPanel);
}

void BaseScreenUIController::DeactivateComponentsOnStart()
{
    for (const auto& element : _deactivateComponents)
        UIComponentExtensions::Deactivate(*element);
}

void BaseScreenUIController::Continue()
{
    ICBEvents::continueBook();
}

} // namespace grellan
