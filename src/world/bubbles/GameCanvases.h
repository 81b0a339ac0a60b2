#pragma once

#include "framework/scene/VostrelBehaviour.h"

namespace grellan {

class Canvas;
class Image;
struct BuildingData;
struct JobSave;

// A bubble on a small canvas of its own in the town.
class GameCanvas : public VostrelBehaviour {
    CLASS(GameCanvas, VostrelBehaviour);

public:
    Ref<SceneObject> Bubble;
    Ref<grellan::Canvas> Canvas;
    FIELDS(Bubble, Canvas);

private:
    void OnStarted() override;
};

// Shows the goods that a job asks for.
class JobGameCanvas : public GameCanvas {
    CLASS(JobGameCanvas, GameCanvas);

public:
    std::vector<Ref<Image>> Icons;
    Ref<SceneObject> FinalHeart;
    FIELDS(Icons, FinalHeart);

    void SetConditions(const std::vector<std::string>& resources);
    void SetData(const std::shared_ptr<JobSave>& jobSave);
};

// Belongs to one building.
class BuildingGameCanvas : public GameCanvas {
    CLASS(BuildingGameCanvas, GameCanvas);

public:
    Ref<Image> Icon;
    FIELDS(Icon);

    void SetData(std::shared_ptr<BuildingData> buildingData) { _buildingData = std::move(buildingData); }

private:
    std::shared_ptr<BuildingData> _buildingData;
};

} // namespace grellan
