/*
 * Lists the current offers in three groups and rebuilds them when the window opens, an offer
 * appears or one is bought. Each offer's definition names the prefab and the group, and the item
 * then fills itself through SetData.
 */
#include "ui/windows/shop/UIWindowGemShop.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/scene/Assets.h"
#include "framework/scene/TransformExtensions.h"
#include "game/definitions/rows/OfferDefinition.h"
#include "game/economy/trade/OfferManager.h"
#include "game/save/records/OfferSave.h"
#include "ui/windows/shop/UIOfferItem.h"

namespace grellan {

void UIWindowGemShop::OnStarted()
{
    CloseOnClick({ButtonClose});
    GameEvents::OfferGenerated.Add(this, &Self::OfferGenerated);
    GameEvents::OfferPurchased.Add(this, &Self::OfferPurchased);
}

void UIWindowGemShop::BeforeOpen()
{
    BuildList();
    VerticalLayout->GetComponentInParent<ScrollRect>()->ScrollTo(0);
}

// One level-up can bring several offers, of which only the first finds the window closed.
void UIWindowGemShop::OfferGenerated()
{
    // A window that is on its way out counts as closed and is opened again. An open one is just
    // refilled and scrolled to the top.
    if (IsOpen() && !IsHiding())
        BeforeOpen();
    else
        Open();
}

void UIWindowGemShop::OfferPurchased()
{
    // Calls BuildList rather than BeforeOpen, so a purchase does not scroll the list to the top.
    if (IsOpen())
        BuildList();
}

void UIWindowGemShop::BuildList()
{
    for (const auto& holder : {BeginnerOffersHolder, SpecialOffersHolder, NormalOffersHolder})
        TransformExtensions::DestroyChildren(*holder);
    for (const OfferObject& offer : OfferManager::GetCurrentOfferList()) {
        // An offer without a save has no purchase on record and is listed.
        if (!offer.save || !offer.save->Purchased)
            AddItem(offer);
    }
    VerticalLayout->RequestLayout();
}

void UIWindowGemShop::AddItem(const OfferObject& offer)
{
    const OfferDefinition& def = *offer.definition;
    const auto original = App::Assets().GetAsset<UIOfferItem>(def.ItemPrefab);
    // An offer whose prefab cannot be found is left out, and the rest are still listed.
    if (!original)
        return;
    const auto item = Instantiate(original, HolderOf(def));
    item->Object().SetName(def.Id);
    item->SetData(def, offer.save);
}

// "Top" and "Middle" have holders of their own; any other placement, an empty one too, lands among
// the normal offers.
const Ref<SceneObject>& UIWindowGemShop::HolderOf(const OfferDefinition& def) const
{
    if (def.ShopPlacement == "Top")
        return BeginnerOffersHolder;
    return def.ShopPlacement == "Middle" ? SpecialOffersHolder : NormalOffersHolder;
}

} // namespace grellan
