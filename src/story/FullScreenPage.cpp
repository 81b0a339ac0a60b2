/*
 * Empties the main camera's layer mask while the page is active and restores it on deactivation,
 * and keeps the canvas's reference resolution matched to the screen's orientation.
 */
#include "story/FullScreenPage.h"

#include "host/platform/Screen.h"
#include "host/scene/SceneObject.h"
#include "host/widgets/CanvasScaler.h"

namespace grellan {

void FullScreenPage::OnActivated()
{
    FitScreen();
    _camera = Camera::Main();
    if (_camera)
        _hiddenLayers = std::exchange(_camera->Layers, LayerMask::Of({}));
}

void FullScreenPage::OnDeactivated()
{
    if (_camera)
        _camera->Layers = _hiddenLayers;
}

void FullScreenPage::FitScreen()
{
    const Int2 screen = Screen::Size();
    // Checked again each tick, so turning the device takes effect while the page is open. A square
    // screen counts as portrait.
    GetComponent<CanvasScaler>()->ReferenceResolution = screen.x > screen.y ? _landscape : _portrait;
}

} // namespace grellan
