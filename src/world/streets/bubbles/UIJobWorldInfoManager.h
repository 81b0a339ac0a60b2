#pragma once

#include "world/streets/bubbles/UIHeartJobWorldInfo.h"
#include "world/streets/bubbles/UIHeartRewardWorldInfo.h"
#include "world/streets/bubbles/UIJobWorldInfo.h"

namespace grellan {

// Gives each of the townspeople their bubbles, named like "JobBubble_Posy". Each decides for itself when it shows.
class UIJobWorldInfoManager : public VostrelBehaviour {
    CLASS(UIJobWorldInfoManager, VostrelBehaviour);

public:
    Ref<UIJobWorldInfo> Template;
    Ref<UIHeartJobWorldInfo> HeartTemplate;
    Ref<UIHeartRewardWorldInfo> GiftTemplate;
    FIELDS(Template, HeartTemplate, GiftTemplate);

    UIJobWorldInfo& GetOrAddJobInfo(const Ref<CityCharacter>& cityCharacter);
    UIHeartJobWorldInfo& GetOrAddHeartJobInfo(const Ref<CityCharacter>& cityCharacter);
    void Refresh(const Ref<CityCharacter>& cityCharacter);

private:
    void OnLoadingCompleted() override;

    template <class Bubble>
    Bubble& GetOrAdd(const Ref<Bubble>& bubbleTemplate, const Ref<CityCharacter>& cityCharacter);
};

} // namespace grellan
