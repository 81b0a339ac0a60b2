#pragma once

#include "host/widgets/Image.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"

namespace grellan {

struct CityPartDefinition;

// A street's face, which cheers up with every milestone claimed.
class HappinessSummaryLine : public Component {
    CLASS(HappinessSummaryLine, Component);

public:
    Ref<Image> Icon;
    std::vector<std::shared_ptr<Sprite>> Icons;
    FIELDS(Icon, Icons);

    void Refresh(const CityPartDefinition& street);
};

// A street's bar, which changes colour with every milestone claimed.
class HappinessSummaryLineProgress : public Component {
    CLASS(HappinessSummaryLineProgress, Component);

public:
    Ref<grellan::Text> Text;
    Ref<Slider> Progress;
    std::vector<Color> ColorFills;
    FIELDS(Text, Progress, ColorFills);

    void Refresh(const CityPartDefinition& street);
};

// A character's portrait, and how far they are on the way to their last milestone.
class HappinessSummaryCharacter : public Component {
    CLASS(HappinessSummaryCharacter, Component);

public:
    std::string CharacterId;
    Ref<Image> CharacterIcon;
    Ref<grellan::Slider> Slider;
    FIELDS(CharacterId, CharacterIcon, Slider);

    void Refresh();
};

// A street told by its people.
class HappinessSummaryLineFull : public Component {
    CLASS(HappinessSummaryLineFull, Component);

public:
    std::vector<Ref<HappinessSummaryCharacter>> Characters;
    FIELDS(Characters);

    void Refresh();
};

} // namespace grellan
