#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

class VostrelUIBehaviour;
struct OfferDefinition;
struct OfferSave;

// An offer's row and its record, which a permanent offer lacks.
struct OfferObject {
    const OfferDefinition* definition = nullptr;
    std::shared_ptr<OfferSave> save;
};

// Puts each timed offer on sale once, when its condition is met, and sells whatever is in the shop.
class OfferManager : public AppExtension {
    CLASS(OfferManager, AppExtension);

public:
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // The permanent and the running offers, bought ones included, in the order of the shop.
    static std::vector<OfferObject> GetCurrentOfferList();
    bool thereIsOffer() const;
    void GenerateOffer(const OfferDefinition& def);

    // Takes a price in gems and grants the offer. One priced in another resource is not sold.
    void BuyOffer(const OfferDefinition& def, const std::shared_ptr<OfferSave>& save,
                  const Ref<VostrelUIBehaviour>& fromUIPosition);
    // Grants without taking anything.
    void OnBuyCompleted(const std::string& productId);

private:
    void OnPlayerLevelUpClaimed();
    void OnTutorialTrigger(const std::string& name);
    void GenerateOnce(const OfferDefinition& def);
    void GrantContents(const OfferDefinition& def) const;

    // Where the rewards of the last purchase fly from.
    Ref<VostrelUIBehaviour> currentPosition;
};

} // namespace grellan
