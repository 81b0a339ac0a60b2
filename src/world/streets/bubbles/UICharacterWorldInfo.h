#pragma once

#include "world/bubbles/UIWorldInfoBubble.h"

namespace grellan {

class CityCharacter;

// A bubble over the head of one of the townspeople.
class UICharacterWorldInfo : public UIWorldInfoBubble {
    CLASS(UICharacterWorldInfo, UIWorldInfoBubble);

public:
    void SetData(const Ref<CityCharacter>& cityCharacter) { _cityCharacter = cityCharacter; }
    void SelectCharacter();
    ACTIONS(SelectCharacter);

protected:
    void FollowCharacter();

    Ref<CityCharacter> _cityCharacter;

private:
    void Tick() override { FollowCharacter(); }
};

} // namespace grellan
