#pragma once

#include "host/widgets/Text.h"
#include "host/widgets/pointer/PointerHandlers.h"

namespace grellan {

// Opens the links of the label beside it outside the game.
class OpenHyperlinks : public Component, public IPointerClickHandler {
    CLASS(OpenHyperlinks, Component);

public:
    using LinkColoring = std::function<Color(int characterInLink, int vertex)>;

    // Answers the label's colours as they were before each character of the link was recoloured.
    std::vector<std::vector<Color>> SetLinkToColor(int linkIndex, const LinkColoring& colorForLinkAndVert);

private:
    void OnCreated() override { pRichText = GetComponent<Text>(); }
    void OnPointerClick(const PointerEvent& event) override;

    Ref<Text> pRichText;
};

} // namespace grellan
