#pragma once

#include "host/widgets/Text.h"
#include "world/minions/MinionBehaviour.h"

namespace grellan {

// A minion's speech bubble, which types out one text at a time.
class MinionChat : public MinionBehaviour {
    CLASS(MinionChat, MinionBehaviour);

public:
    // Its parent is the bubble.
    Ref<grellan::Text> Text;
    float DurationPerCharacter = 0;
    FIELDS(Text, DurationPerCharacter);

    // Dropped while another text shows.
    void ShowChat(std::string_view text);
    void ShowRandomText();
    void HideChat();

private:
    void OnStarted() override;

    bool _canShowNextChat = false;
    Ref<SceneObject> _canvas;
};

} // namespace grellan
