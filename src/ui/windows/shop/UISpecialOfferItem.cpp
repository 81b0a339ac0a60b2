#include "ui/windows/shop/UISpecialOfferItem.h"

#include "framework/text/DurationFormat.h"
#include "game/definitions/rows/OfferDefinition.h"
#include "game/save/records/OfferSave.h"

namespace grellan {

void UISpecialOfferItem::SetData(const OfferDefinition& def, const std::shared_ptr<OfferSave>& save)
{
    Base::SetData(def, save);
    OfferCaption->SetText(def.Name);
    SpecialReward->SetActive(!def.SpecialReward.empty());
    const auto rewards = def.Rewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const bool isUsed = !rewards[i].Resource.empty();
        OfferContent.at(i)->Object().SetActive(isUsed);
        if (isUsed)
            OfferContent[i]->SetData(rewards[i]);
    }
    Tick();
}

void UISpecialOfferItem::Tick()
{
    if (!OfferTimer || !_save)
        return;
    const int left = _save->SecondsLeft();
    if (std::exchange(lastDur, left) != left)
        OfferTimer->SetText(left < 0 ? "--" : DurationFormat(TimeSpan::FromSeconds(left)).ToMaximumFragmentsString(2));
}

} // namespace grellan
