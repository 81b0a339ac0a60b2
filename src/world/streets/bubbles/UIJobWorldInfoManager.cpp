/*
 * Creates the characters' bubbles from three templates and finds them again by object name. After
 * loading, each character gets one of each kind; later requests return the bubble that is already
 * there.
 */
#include "world/streets/bubbles/UIJobWorldInfoManager.h"

#include "framework/App.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"

namespace grellan {

template <class Bubble>
Bubble& UIJobWorldInfoManager::GetOrAdd(const Ref<Bubble>& bubbleTemplate, const Ref<CityCharacter>& cityCharacter)
{
    // The name is the only key, so the templates need different names. Otherwise one kind would
    // find another's object and look for its own component there.
    const std::string name = bubbleTemplate->Object().Name() + "_" + cityCharacter->Id;
    if (const auto existing = Object().Find(name))
        return *existing->GetComponent<Bubble>();
    const auto bubble = Instantiate(bubbleTemplate, &Object());
    bubble->Object().SetName(name);
    // Refreshing, following and tapping all read the character, so it is set before the bubble is
    // handed out.
    bubble->SetData(cityCharacter);
    return *bubble;
}

UIJobWorldInfo& UIJobWorldInfoManager::GetOrAddJobInfo(const Ref<CityCharacter>& cityCharacter)
{
    return GetOrAdd(Template, cityCharacter);
}

UIHeartJobWorldInfo& UIJobWorldInfoManager::GetOrAddHeartJobInfo(const Ref<CityCharacter>& cityCharacter)
{
    return GetOrAdd(HeartTemplate, cityCharacter);
}

void UIJobWorldInfoManager::Refresh(const Ref<CityCharacter>& cityCharacter)
{
    GetOrAddJobInfo(cityCharacter);
    GetOrAddHeartJobInfo(cityCharacter);
    GetOrAdd(GiftTemplate, cityCharacter);
}

void UIJobWorldInfoManager::OnLoadingCompleted()
{
    for (const auto& character : App::CityManager().GetAllCharacters())
        Refresh(character);
}

} // namespace grellan
