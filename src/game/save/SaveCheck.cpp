#include "game/save/SaveCheck.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/CustomCandyShape.h"
#include "game/economy/candy/CustomCandyData.h"
#include "game/economy/candy/CustomCandyRequirementData.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "host/core/Strings.h"

namespace grellan {

namespace {

// Nothing when the id resolves, and otherwise the text that names it.
using Fault = std::optional<std::string>;

class SaveCheck {
public:
    explicit SaveCheck(const DefinitionsData& tables) : _tables(tables) {}

    std::vector<std::string> Run(SaveData& save)
    {
        CheckResources(save.ResourcesData);
        for (std::size_t i = 0; i < save.Buildings.size(); ++i)
            CheckBuilding(save.Buildings[i]->BuildingSave, fmt::format("building {}", i));
        std::size_t index = 0;
        Sift(save.Buildings, [&](const auto& building) { return BuildingFault(building->BuildingSave, index++); });
        for (const auto& minion : save.Minions.Minions) {
            CheckSkin(minion->Head, minion->Name);
            CheckSkin(minion->Body, minion->Name);
        }
        CheckCharacters(save);
        Sift(save.OneTimeJobsGenerated, [&](const std::string& job) {
            return Has(_tables.Jobs, &JobDefinition::Id, job) ? Fault() : Lacks("a one-time job already given", job);
        });
        Sift(save.RemovedBlockers, [&](const std::string& blocker) {
            return Has(_tables.Blockers, &BlockerDefinition::Id, blocker) ? Fault()
                                                                          : Lacks("a removed blocker", blocker);
        });
        CheckVendor(save.VendorSave);
        Sift(save.CityPartsSave, [&](const CityPartSave& street) {
            return Has(_tables.CityParts, &CityPartDefinition::Id, street.CityPartId)
                       ? Fault()
                       : Lacks("a street", street.CityPartId);
        });
        Sift(save.OffersSave.ActiveOffers, [&](const auto& offer) {
            return Has(_tables.Offers, &OfferDefinition::Id, offer->Id) ? Fault() : Lacks("an offer", offer->Id);
        });
        return std::move(_found);
    }

private:
    static std::string Lacks(std::string_view item, std::string_view id)
    {
        return fmt::format("{}: the tables lack {}", item, id);
    }

    template <class Row, class Column>
    static bool Has(const std::vector<Row>& table, Column Row::*column, const auto& key)
    {
        return FindBy(table, column, key) != nullptr;
    }

    // Takes out the items that have a fault, and notes each.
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
        return fault.has_value();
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
                Report(Lacks(fmt::format("a resource of which {} are held", held.Amounts[i]), held.Keys[i])))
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

    Fault BuildingFault(const BuildingSave& building, std::size_t index) const
    {
        return IsBuilding(building.DefId) ? Fault() : Lacks(fmt::format("building {}", index), building.DefId);
    }

    void CheckBuilding(BuildingSave& building, const std::string& which)
    {
        const auto products = [&](std::vector<std::shared_ptr<ProductSave>>& list, std::string_view where) {
            Sift(list, [&](const auto& product) {
                return IsProduct(product->ProductId)
                           ? Fault()
                           : Lacks(fmt::format("a product {} {} ({})", where, which, building.DefId),
                                   product->ProductId);
            });
        };
        products(building.Queue, "queued in");
        products(building.Shelf, "on the shelf of");
        for (const auto& slot : building.Production) {
            if (slot->Empty || IsProduct(slot->Product.ProductId) ||
                !Report(
                    Lacks(fmt::format("the product made in {} ({})", which, building.DefId), slot->Product.ProductId)))
                continue;
            slot->Empty = true;
            slot->Task = nullptr;
        }
        Sift(building.CustomCandies, [&](const std::string& candy) {
            return IsCustomCandy(candy) ? Fault()
                                        : Lacks(fmt::format("a custom candy of {} ({})", which, building.DefId), candy);
        });
    }

    void CheckSkin(std::string& skin, std::string_view minion)
    {
        if (!skin.empty() && !Has(_tables.Skins, &SkinDefinition::Id, skin) &&
            Report(Lacks(fmt::format("a skin that {} wears", minion), skin)))
            skin.clear();
    }

    // The first id of a job that does not resolve. Heart jobs share an id that is none of the table's.
    Fault JobFault(const JobSave& job, bool isHeartJob) const
    {
        const bool isKnown = job.DefId.empty() || (isHeartJob ? job.DefId == Constants::HeartJobId
                                                              : Has(_tables.Jobs, &JobDefinition::Id, job.DefId));
        if (!isKnown)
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
                       : Lacks("a character", character->CharacterId);
        });
        for (const auto& character : save.Characters) {
            if (const Fault id = character->JobSave ? JobFault(*character->JobSave, false) : Fault();
                id && Report(Lacks(fmt::format("the job of {}", character->CharacterId), *id)))
                character->JobSave = nullptr; // which the town replaces, as a read record always holds one
            if (!character->HeartRewardId.empty() &&
                !Has(_tables.HeartRewards, &HeartRewardDefinition::Id, character->HeartRewardId) &&
                Report(
                    Lacks(fmt::format("the heart reward for {}", character->CharacterId), character->HeartRewardId))) {
                character->HeartRewardId.clear();
                character->IsHeartRewardReadyToClaim = false;
            }
        }

        CharacterInFactorySave& visit = save.CharacterInFactorySave;
        const bool isKnown =
            visit.CharacterId.empty() || Has(_tables.Characters, &CharacterDefinition::Id, visit.CharacterId);
        const Fault id = !isKnown ? Fault(visit.CharacterId) : visit.JobSave ? JobFault(*visit.JobSave, true) : Fault();
        if (id && Report(Lacks("the heart job", *id))) {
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
        if (id && Report(Lacks("the vendor's quests of the day", *id)))
            vendor.Quests.clear();
    }

    const DefinitionsData& _tables;
    std::vector<std::string> _found;
};

} // namespace

std::vector<std::string> ResolveSavedIds(SaveData& save)
{
    return SaveCheck(App::Definitions().GetDefinitions()).Run(save);
}

} // namespace grellan
