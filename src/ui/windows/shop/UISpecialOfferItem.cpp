/*
 * Shows a bundle's name and rewards and keeps its countdown up to date.
 */
#include "ui/windows/shop/UISpecialOfferItem.h"

#include "framework/text/DurationFormat.h"
#include "game/definitions/rows/OfferDefinition.h"
#include "game/save/records/OfferSave.h"
#include "ui/widgets/prices/PriceRows.h"

namespace grellan {

void UISpecialOfferItem::SetData(const OfferDefinition& def, const std::shared_ptr<OfferSave>& save)
{
    Base::SetData(def, save);
    OfferCaption->SetText(def.Name);
    SpecialReward->SetActive(!def.SpecialReward.empty());
    FillRow(OfferContent, def.Rewards(), [](UIPrice& widget, const Price& reward) {
        // An empty reward hides its widget instead of filling it.
        if (reward.Resource.empty())
            widget.Object().SetActive(false);
        else
            widget.SetData(reward);
    });
    // Fills the timer at once instead of at the next tick.
    Tick();
}

void UISpecialOfferItem::Tick()
{
    if (!OfferTimer || !_save)
        return;
    const int left = _save->SecondsLeft();
    // The text is written only when the number of seconds changes. lastDur starts empty, so the
    // first call always writes; a negative time shows as "--".
    if (std::exchange(lastDur, left) != left)
        OfferTimer->SetText(left < 0 ? "--" : DurationFormat(TimeSpan::FromSeconds(left)).ToMaximumFragmentsString(2));
}

} // namespace grellan
