#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

class UIProductSlot;
enum class UIDirection;

// Pans the camera while a building, the sickle or a seed is dragged near an edge of the screen.
class CameraDrag : public AppExtension {
    CLASS(CameraDrag, AppExtension);

public:
    Vec2 PanOffset{0}; // the margins, as fractions of the screen
    float PanSpeed = 0;
    // The sickle and the seeds start out in a margin, and need time to leave it.
    float PanDelay = 0;
    FIELDS(PanOffset, PanSpeed, PanDelay);

    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    void StartPanDelay() { _panDelayLeft = PanDelay; }
    void MoveCamera(UIDirection direction) const;

private:
    void Tick() override;
    void ProductDragging(const Ref<UIProductSlot>& slot);
    void HandleCameraPanOnEdges();

    float _panDelayLeft = 0;
    bool _isMovingWithBuilding = false;
    bool _isMovingWithSickle = false;
    bool _isCustomCandyOpen = false;
};

} // namespace grellan
