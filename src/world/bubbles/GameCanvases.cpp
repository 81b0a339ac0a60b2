/*
 * Gives the town's small canvases their camera and fills the job bubble with icons of the goods
 * still wanted.
 */
#include "world/bubbles/GameCanvases.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/save/records/JobSave.h"
#include "host/core/Lists.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Image.h"

namespace grellan {

void GameCanvas::OnStarted()
{
    // Takes the main camera once, at the start; a later change of main camera does not reach this
    // canvas by itself.
    Canvas->SetWorldCamera(Camera::Main());
}

void JobGameCanvas::SetConditions(const std::vector<std::string>& resources)
{
    Bubble->SetActive(!resources.empty());
    // Walks the icons and not the goods: with 2 goods and 3 icons the third icon is hidden, and
    // goods beyond the last icon are not shown.
    for (int i = 0; i < Count(Icons); ++i) {
        Icons[i]->Object().SetActive(HasIndex(resources, i));
        if (HasIndex(resources, i))
            Icons[i]->SetSprite(App::Definitions().GetResourceDefinition(resources[i]).IconParsed());
    }
}

void JobGameCanvas::SetData(const std::shared_ptr<JobSave>& jobSave)
{
    FinalHeart->SetActive(false);
    std::vector<std::string> wanted;
    // A null or completed job leaves the list empty, which makes SetConditions hide the bubble.
    if (jobSave && !jobSave->IsCompleted)
        std::ranges::transform(jobSave->Conditions, std::back_inserter(wanted), &Price::Resource);
    SetConditions(wanted);
}

} // namespace grellan
