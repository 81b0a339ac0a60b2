/*
 * Enters the component classes of the job, job list, candy choice, heart and street windows in the
 * class registry with a single call. It keeps no state of its own and creates no window.
 */
#include "ui/windows/jobs/JobWindowClasses.h"

#include "host/animation/Animator.h"
#include "host/data/ClassRegistry.h"
#include "host/render/ParticleSystem.h"
#include "ui/windows/jobs/UIItemJob.h"
#include "ui/windows/jobs/UIWindowJob.h"
#include "ui/windows/jobs/UIWindowJobList.h"
#include "ui/windows/jobs/hearts/UIHeartCountdown.h"
#include "ui/windows/jobs/hearts/UIWindowJobHeart.h"
#include "ui/windows/jobs/requests/UIWindowJobCCSelect.h"
#include "ui/windows/streets/UIWindowHappinessSummary.h"
#include "ui/windows/streets/UIWindowStreet.h"

namespace grellan {

void RegisterJobWindowClasses()
{
    // A class that belongs to these windows is registered by adding it to one of these lists, with
    // its header included above; the lists are grouped by window.
    ClassRegistry::Add<UIWindowJob, UIJobProgress, UICharacters, UICharacters2>();
    ClassRegistry::Add<UIWindowJobList, UIItemJob, UIJobListResetButton>();
    ClassRegistry::Add<UICustomCandyCondition, UIWindowJobCCSelect, UICCResourceRequirement>();
    ClassRegistry::Add<UIWindowJobHeart, UIHeartCountdown>();
    ClassRegistry::Add<UIWindowStreet, UIWindowHappinessSummary, HappinessSummaryStreet, UIGiftMilestone,
                       UIGiftImage>();
    ClassRegistry::Add<HappinessSummaryLine, HappinessSummaryLineProgress, HappinessSummaryLineFull,
                       HappinessSummaryCharacter>();
}

} // namespace grellan
