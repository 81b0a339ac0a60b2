#include "game/save/SaveCheck.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/CustomCandyShape.h"
#include "game/economy/candy/CustomCandyData.h"
#include "game/economy/candy/CustomCandyRequirementData.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "host/core/Strings.h"

#include <cstdlib>

namespace grellan {

namespace {

// Nothing when the id resolves, and otherwise the text that names it.
using Fault = std::optional<std::string>;

class SaveCheck {
public:
    SaveCheck(const DefinitionsData& tables, bool remove) : _tables(tables), _remove(remove) {}

    std::vector<std::string> Run(SaveData& save)
    {
        CheckResources(save.ResourcesData);
        for (std::size_t i = 0; i < save.Buildings.size(); ++i)
            CheckBuilding(save.Buildings[i]->BuildingSave, fmt::format("building {}", i));
        Sift(save.Buildings, [&](const auto& building) { return BuildingFault(building->BuildingSave); });
        CheckMarket(save.MarketSave);
        for (const auto& minion : save.Minions.Minions) {
            CheckSkin(minion->Head, minion->Name);
            CheckSkin(minion->Body, minion->Name);
        }
        CheckCharacters(save);
        Sift(save.OneTimeJobsGenerated, [&](const std::string& job) {
            return Has(_tables.Jobs, &JobDefinition::Id, job) ? Fault() : fmt::format("the one-time job {}", job);
        });
        Sift(save.RemovedBlockers, [&](const std::string& blocker) {
            return Has(_tables.Blockers, &BlockerDefinition::Id, blocker) ? Fault()
                                                                          : fmt::format("the removed blocker {}", blocker);
        });
        CheckVendor(save.VendorSave);
        Sift(save.CityPartsSave, [&](const CityPartSave& street) {
            return Has(_tables.CityParts, &CityPartDefinition::Id, street.CityPartId)
                       ? Fault()
                       : fmt::format("the street {}", street.CityPartId);
        });
        Sift(save.OffersSave.ActiveOffers, [&](const auto& offer) {
            return Has(_tables.Offers, &OfferDefinition::Id, offer->Id) ? Fault()
                                                                        : fmt::format("the offer {}", offer->Id);
        });
        return std::move(_found);
    }

private:
    template <class Row, class Column>
    static bool Has(const std::vector<Row>& table, Column Row::*column, const auto& key)
    {
        return FindBy(table, column, key) != nullptr;
    }

    // Takes out the items that have a fault, if asked to, and notes each.
    template <class Item>
    void Sift(std::vector<Item>& items, const auto& faultOf)
    {
        std::erase_if(items, [&](const Item& item) { return Report(faultOf(item)); });
    }

    // True when the item is to be taken out.
    bool Report(const Fault& fault)
    {
        if (fault)
            _found.push_back(*fault);
        return fault && _remove;
    }

    bool IsBuilding(std::string_view id) const { return Has(_tables.Buildings, &BuildingDefinition::Id, id); }
    bool IsTableProduct(std::string_view id) const { return Has(_tables.Products, &ProductDefinition::ProductId, id); }

    // "c;factory;shape;ingredient;ingredient;ingredient;name", of a factory that has the shape, with three products.
    bool IsCustomCandy(std::string_view id) const
    {
        const auto pieces = Split(id, ';');
        if (pieces.size() != 7 || !IsBuilding(pieces[1]))
            return false;
        const auto shape = ParseNumber<int>(pieces[2]);
        if (!shape || *shape < 0 || !std::all_of(pieces.begin() + 3, pieces.begin() + 6, [&](const std::string& input) {
                return IsTableProduct(input);
            }))
            return false;
        try {
            return HasIndex(CustomCandyShape::AllOf(pieces[1]), *shape);
        } catch (const Error&) {
            return false;
        }
    }

    bool IsProduct(std::string_view id) const
    {
        return CustomCandyData::IsStringCustomCandy(id) ? IsCustomCandy(id) : IsTableProduct(id);
    }

    bool IsResource(std::string_view id) const
    {
        return CustomCandyData::IsStringCustomCandy(id) ? IsCustomCandy(id) : _tables.FindResource(id) != nullptr;
    }

    // A resource, or a wish "d;factory;ingredient" for a custom candy.
    bool IsCondition(std::string_view id) const
    {
        if (!CustomCandyRequirementData::IsStringCustomCandyRequirement(id))
            return IsResource(id);
        const auto pieces = Split(id, ';');
        return pieces.size() == 3 && IsBuilding(pieces[1]) && _tables.FindResource(pieces[2]);
    }

    void CheckResources(ResourcesData& held)
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < held.Keys.size(); ++i) {
            if (!IsResource(held.Keys[i]) &&
                Report(fmt::format("the resource {}, of which {} are held", held.Keys[i], held.Amounts[i])))
                continue;
            if (kept != i) {
                held.Keys[kept] = std::move(held.Keys[i]);
                held.Amounts[kept] = held.Amounts[i];
            }
            ++kept;
        }
        held.Keys.resize(kept);
        held.Amounts.resize(kept);
    }

    Fault BuildingFault(const BuildingSave& building) const
    {
        return IsBuilding(building.DefId) ? Fault() : fmt::format("the building {}", building.DefId);
    }

    void CheckBuilding(BuildingSave& building, const std::string& which)
    {
        const auto products = [&](std::vector<std::shared_ptr<ProductSave>>& list, std::string_view where) {
            Sift(list, [&](const auto& product) {
                return IsProduct(product->ProductId)
                           ? Fault()
                           : fmt::format("the product {} {} {} ({})", product->ProductId, where, which, building.DefId);
            });
        };
        products(building.Queue, "queued in");
        products(building.Shelf, "on the shelf of");
        for (const auto& slot : building.Production) {
            if (slot->Empty || IsProduct(slot->Product.ProductId) ||
                !Report(fmt::format("the product {} made in {} ({})", slot->Product.ProductId, which, building.DefId)))
                continue;
            slot->Empty = true;
            slot->Task = nullptr;
        }
        Sift(building.CustomCandies, [&](const std::string& candy) {
            return IsCustomCandy(candy) ? Fault()
                                        : fmt::format("the custom candy {} of {} ({})", candy, which, building.DefId);
        });
    }

    void CheckMarket(MarketSave& market)
    {
        for (int& item : market.Items) {
            if (item != 0 && !Has(_tables.MarketResources, &MarketResourceDefinition::Id, std::abs(item)) &&
                Report(fmt::format("the market row {}", std::abs(item))))
                item = 0;
        }
    }

    void CheckSkin(std::string& skin, std::string_view minion)
    {
        if (!skin.empty() && !Has(_tables.Skins, &SkinDefinition::Id, skin) &&
            Report(fmt::format("the skin {} that {} wears", skin, minion)))
            skin.clear();
    }

    // The first id of a job that does not resolve. The heart job's own id is none of the table's.
    Fault JobFault(const JobSave& job, bool isHeartJob) const
    {
        if (!isHeartJob && !job.DefId.empty() && !Has(_tables.Jobs, &JobDefinition::Id, job.DefId))
            return job.DefId;
        for (const Price& condition : job.Conditions) {
            if (!IsCondition(condition.Resource))
                return condition.Resource;
        }
        for (const Price& reward : job.Rewards) {
            if (!IsResource(reward.Resource))
                return reward.Resource;
        }
        return {};
    }

    void CheckCharacters(SaveData& save)
    {
        Sift(save.Characters, [&](const auto& character) {
            return Has(_tables.Characters, &CharacterDefinition::Id, character->CharacterId)
                       ? Fault()
                       : fmt::format("the character {}", character->CharacterId);
        });
        for (const auto& character : save.Characters) {
            if (const Fault id = JobFault(*character->JobSave, false);
                id && Report(fmt::format("{} in the job of {}", *id, character->CharacterId)))
                character->JobSave = std::make_shared<JobSave>();
            if (!character->HeartRewardId.empty() &&
                !Has(_tables.HeartRewards, &HeartRewardDefinition::Id, character->HeartRewardId) &&
                Report(fmt::format("the heart reward {} for {}", character->HeartRewardId, character->CharacterId))) {
                character->HeartRewardId.clear();
                character->IsHeartRewardReadyToClaim = false;
            }
        }

        CharacterInFactorySave& visit = save.CharacterInFactorySave;
        const bool isKnown = visit.CharacterId.empty() || Has(_tables.Characters, &CharacterDefinition::Id, visit.CharacterId);
        const Fault id = isKnown ? JobFault(*visit.JobSave, true) : Fault(visit.CharacterId);
        if (id && Report(fmt::format("{} in the heart job", *id))) {
            visit.CharacterId.clear();
            visit.ActivationTimeUtcTick = 0;
            visit.JobSave = std::make_shared<JobSave>();
        }
    }

    // Without its quests, the vendor starts a new day.
    void CheckVendor(VendorSave& vendor)
    {
        Fault id;
        if (!vendor.FinalRewardDefId.empty() &&
            !Has(_tables.VendorFinalRewards, &VendorFinalRewardDefinition::Id, vendor.FinalRewardDefId))
            id = vendor.FinalRewardDefId;
        else if (!vendor.FinalReward.Resource.empty() && !IsResource(vendor.FinalReward.Resource))
            id = vendor.FinalReward.Resource;
        for (const auto& quest : vendor.Quests) {
            if (!Has(_tables.VendorQuests, &VendorQuestDefinition::Id, quest->QuestId))
                id = id.value_or(quest->QuestId);
            for (const Price& condition : quest->Conditions) {
                if (!IsCondition(condition.Resource))
                    id = id.value_or(condition.Resource);
            }
        }
        if (id && Report(fmt::format("{} in the vendor's quests of the day", *id)))
            vendor.Quests.clear();
    }

    const DefinitionsData& _tables;
    bool _remove;
    std::vector<std::string> _found;
};

} // namespace

std::vector<std::string> ResolveSavedIds(SaveData& save, bool remove)
{
    return SaveCheck(App::Definitions().GetDefinitions(), remove).Run(save);
}

} // namespace grellan
