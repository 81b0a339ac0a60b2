#include "framework/kit/OpenHyperlinks.h"

#include "host/core/Lists.h"
#include "host/platform/Device.h"

namespace grellan {

void OpenHyperlinks::OnPointerClick(const PointerEvent& event)
{
    const int link = pRichText->FindLink(event.Position);
    if (link >= 0)
        Device::OpenUrl(pRichText->Layout().Links()[link].Id);
}

std::vector<std::vector<Color>> OpenHyperlinks::SetLinkToColor(int linkIndex, const LinkColoring& colorForLinkAndVert)
{
    const TextLayout& layout = pRichText->Layout();
    if (!HasIndex(layout.Links(), linkIndex))
        throw Error("{} has no link {}", Object().Path(), linkIndex);

    const TextLayout::Link& link = layout.Links()[linkIndex];
    std::vector<Color>& colors = pRichText->VertexColors();
    std::vector<std::vector<Color>> saved;
    for (size_t character = link.First; character < link.End; ++character) {
        saved.push_back(colors);
        if (!layout.Characters()[character].IsVisible())
            continue;
        for (size_t vertex = character * 4; vertex < (character + 1) * 4; ++vertex)
            colors[vertex] = colorForLinkAndVert(int(character - link.First), int(vertex));
    }
    return saved;
}

} // namespace grellan
