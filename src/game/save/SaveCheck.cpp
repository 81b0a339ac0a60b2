#include "game/save/SaveCheck.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/economy/buildings/CustomCandyShape.h"
#include "game/economy/candy/CustomCandyData.h"
#include "game/economy/candy/CustomCandyRequirementData.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "host/core/Strings.h"
#include "host/scene/Scene.h"
#include "world/grid/GridHelper.h"

#include <span>
#include <unordered_map>

namespace grellan {

namespace {

// An item that names an id the tables lack: the item, and what is wrong with its id. An item whose id is known may be
// kept for another reason, until something else happens in the town.
struct Lack {
    std::string item;
    std::string id;
    std::string why = {};
    std::string until = "the tables know it";
};

// Nothing when the id resolves.
using Fault = std::optional<Lack>;
using UnknownId = std::optional<std::string>;

// Where a kept item goes back in a file about to be written from the record; null when the item's owner is gone.
using Place = std::function<Value*(const SaveData& record, Value& file)>;

// The value at a path of keys within a record, or null.
template <class V>
V* Within(V* value, const auto& keys)
{
    for (const std::string_view key : keys)
        value = value ? value->Find(key) : nullptr;
    return value;
}

template <class V>
V* Within(V* value, std::initializer_list<std::string_view> keys)
{
    return Within(value, std::span(keys));
}

Place InFile(std::initializer_list<std::string_view> keys)
{
    return [path = std::vector(keys)](const SaveData&, Value& file) { return Within(&file, path); };
}

// The element of a written list that holds a live record, or null when the record has gone from the list.
template <class Record>
Value* ElementOf(const std::vector<std::shared_ptr<Record>>& records, const std::weak_ptr<Record>& record, Value* list)
{
    const int at = IndexOf(records, record.lock());
    return at >= 0 && list && HasIndex(list->Items(), at) ? &list->Items()[at] : nullptr;
}

// Where a building's record stands in a file about to be written.
Place BuildingIn(const std::shared_ptr<BuildingData>& building)
{
    return [building = std::weak_ptr(building)](const SaveData& record, Value& file) {
        return Within(ElementOf(record.Buildings, building, file.Find("Buildings")), {"BuildingSave"});
    };
}

void Insert(Value& list, std::size_t index, Value item)
{
    auto& items = list.Items();
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(index, items.size())), std::move(item));
}

// One more of a resource in what a file about to be written says the player holds, where something kept goes when the
// place it was kept in is gone.
void AddHeld(Value& file, const Value& id)
{
    Value* keys = Within(&file, {"ResourcesData", "Keys"});
    Value* amounts = Within(&file, {"ResourcesData", "Amounts"});
    if (!keys || !amounts || !id.IsText())
        return;
    const auto& held = keys->Items();
    const auto at = static_cast<std::size_t>(std::ranges::find(held, id) - held.begin());
    if (at < held.size() && at < amounts->Items().size()) {
        Value& amount = amounts->Items()[at];
        amount = amount.AsInt() + 1;
        return;
    }
    keys->Add(id);
    amounts->Add(1);
}

// What is made in a building that has gone becomes the player's.
void ToHeld(Value& file, const Value& product)
{
    if (const Value* id = product.Find("ProductId"))
        AddHeld(file, *id);
}

// Where the shipped tables put every building's template, which names it by its id.
constexpr std::string_view BuildingTemplates = "Buildings/";

// The footprint of a building's template; without one, the least footprint that its position allows, since one of even
// size stands on a half.
Int3 GridSizeOf(const BuildingDefinition* definition, const BuildingSave& building)
{
    const std::string path =
        definition ? definition->TemplatePathFull : std::string(BuildingTemplates) + building.DefId;
    if (const auto found = building.DefId.empty() ? nullptr : Scene::FindTemplate(path)) {
        if (const auto model = found->GetComponent<BuildingBehaviourData>())
            return model->GridSize;
    }
    const auto sizeAlong = [](float at) { return std::abs(at - std::round(at)) > 0.25f ? 2 : 1; };
    const Int3 size(sizeAlong(building.Position.x), 1, sizeAlong(building.Position.z));
    // The position's halves lie along the world's axes, and the footprint turns with the building.
    const float yaw = ToEuler(building.Rotation).y;
    return GridHelper::GetGridSizeConsideringRotation(size, yaw);
}

class SaveCheck {
public:
    SaveCheck(const DefinitionsData& tables, const Value& file, KeptItems<SaveData>& kept)
        : _tables(tables), _file(file), _kept(kept)
    {}

    std::vector<std::string> Run(SaveData& save)
    {
        CheckResources(save.ResourcesData);
        const auto* buildings = _file.Find("Buildings");
        const std::vector<Fault> kept = BuildingFaults(save.Buildings);
        for (std::size_t i = 0; i < save.Buildings.size(); ++i) {
            if (!kept[i])
                CheckBuilding(save.Buildings[i], buildings->Items().at(i)["BuildingSave"],
                              fmt::format("building {}", i), save.ResourcesData);
        }
        // After what was kept within the buildings, which goes back while the file's list is still the live one.
        std::size_t index = 0;
        Keep(save.Buildings, {"Buildings"}, [&](const auto&) { return kept[index++]; });
        CheckSkins(save.Minions);
        CheckCharacters(save);
        Sift(save.OneTimeJobsGenerated, [&](const std::string& job) {
            return Has(_tables.Jobs, &JobDefinition::Id, job) ? Fault() : Lacks("a one-time job already given", job);
        });
        // A removed blocker needs no row: it stays removed whatever the tables say.
        CheckVendor(save.VendorSave);
        Keep(save.CityPartsSave, {"CityPartsSave"}, [&](const CityPartSave& street) {
            return Has(_tables.CityParts, &CityPartDefinition::Id, street.CityPartId)
                       ? Fault()
                       : Lacks(fmt::format("a street's progress ({} milestones claimed)", street.MilestoneClaimed),
                               street.CityPartId);
        });
        Sift(save.OffersSave.ActiveOffers, [&](const auto& offer) {
            return Has(_tables.Offers, &OfferDefinition::Id, offer->Id) ? Fault() : Lacks("an offer", offer->Id);
        });
        return std::move(_found);
    }

private:
    static Lack Lacks(std::string item, std::string id) { return {std::move(item), std::move(id)}; }

    static std::string Why(const Lack& lack)
    {
        if (!lack.why.empty())
            return lack.why;
        return lack.id.empty() ? "its id is empty" : fmt::format("the tables lack {}", lack.id);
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

    // Where a kept item goes once its place is gone from the file about to be written; nowhere when it is empty.
    using Elsewhere = std::function<void(Value& file, const Value& item)>;

    // Takes out of play the items that have a fault, keeping each as it was read, and notes each.
    template <class Item>
    void Keep(std::vector<Item>& items, const Value& read, const Place& list, const auto& faultOf,
              const Elsewhere& elsewhere = {})
    {
        std::size_t index = 0;
        std::erase_if(items, [&](const Item& item) {
            const std::size_t at = index++;
            const Fault fault = faultOf(item);
            if (fault)
                KeepAt(list, at, read.Items().at(at), *fault, elsewhere);
            return fault.has_value();
        });
    }

    template <class Item>
    void Keep(std::vector<Item>& items, std::initializer_list<std::string_view> keys, const auto& faultOf)
    {
        if (!items.empty())
            Keep(items, *Within(&_file, keys), InFile(keys), faultOf);
    }

    void KeepAt(const Place& list, std::size_t index, const Value& item, const Lack& lack,
                const Elsewhere& elsewhere = {})
    {
        NoteKept(lack);
        PutBack(list, index, item, elsewhere);
    }

    void PutBack(const Place& list, std::size_t index, const Value& item, const Elsewhere& elsewhere = {})
    {
        _kept.Keep([=](const SaveData& record, Value& file) {
            if (Value* into = list(record, file))
                Insert(*into, index, item);
            else if (elsewhere)
                elsewhere(file, item);
        });
    }

    void NoteKept(const Lack& lack)
    {
        _found.push_back(fmt::format("keeping {} aside in the save until {}: {}", lack.item, lack.until, Why(lack)));
    }

    // True when the item is to be taken out.
    bool Report(const Fault& fault)
    {
        if (fault)
            _found.push_back(fmt::format("without {}: {}", fault->item, Why(*fault)));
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
        const Value* read = _file.Find("ResourcesData");
        std::size_t kept = 0;
        for (std::size_t i = 0; i < held.Keys.size(); ++i) {
            if (!IsResource(held.Keys[i])) {
                NoteKept(Lacks(fmt::format("a resource of which {} are held", held.Amounts[i]), held.Keys[i]));
                for (const char* list : {"Keys", "Amounts"})
                    PutBack(InFile({"ResourcesData", list}), i, (*read)[list].Items().at(i));
                continue;
            }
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

    // Why each building is kept aside, if it is. Each stands on its ground, whether it is kept or not, in the order of
    // the list: a building on ground that one before it stands on is kept until its ground is free, as the town has
    // room for only one. What is kept holds its ground in the town, so that nothing else is built on it meanwhile.
    std::vector<Fault> BuildingFaults(const std::vector<std::shared_ptr<BuildingData>>& buildings)
    {
        std::unordered_map<std::int64_t, std::size_t> standing;
        std::vector<Fault> faults;
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            const BuildingSave& save = buildings[i]->BuildingSave;
            const auto* definition = FindBy(_tables.Buildings, &BuildingDefinition::Id, save.DefId);
            const auto cells = GridHelper::GetBuildingGrids(save.Position, save.Rotation, GridSizeOf(definition, save));
            Fault fault = BuildingFault(save, i);
            for (const Int3 cell : cells) {
                const auto [on, isFree] = standing.emplace(GridHelper::GridPositionToHash(cell), i);
                if (!isFree && !fault) {
                    const std::size_t other = on->second;
                    fault = Lack{fmt::format("building {}", i), save.DefId,
                                 fmt::format("it stands on the ground of building {} ({})", other,
                                             buildings[other]->BuildingSave.DefId),
                                 "its ground is free"};
                }
            }
            if (fault)
                _kept.KeepGround(cells);
            faults.push_back(std::move(fault));
        }
        return faults;
    }

    // What the player made or is making stays with the building, and becomes the player's if the building goes. A
    // queue holds no more than it has room for; the rest waits in the save.
    void CheckBuilding(const std::shared_ptr<BuildingData>& data, const Value& read, const std::string& which,
                       ResourcesData& held)
    {
        BuildingSave& building = data->BuildingSave;
        const int queueSlots = FindBy(_tables.Buildings, &BuildingDefinition::Id, building.DefId)->QueueSlots;
        const auto where = BuildingIn(data);
        const auto listOf = [&](const char* key) -> Place {
            return [=](const SaveData& record, Value& file) { return Within(where(record, file), {key}); };
        };
        const auto productFault = [&](std::string_view place) {
            return [&, place](const auto& product) {
                return IsProduct(product->ProductId)
                           ? Fault()
                           : Lacks(fmt::format("a product {} {} ({})", place, which, building.DefId),
                                   product->ProductId);
            };
        };
        int queued = 0;
        if (queueSlots <= 0)
            GiveQueued(building, read["Queue"], which, held);
        Keep(
            building.Queue, read["Queue"], listOf("Queue"),
            [&](const auto& product) {
                if (Fault fault = productFault("queued in")(product))
                    return fault;
                if (queued < queueSlots) {
                    ++queued;
                    return Fault();
                }
                return Fault(Lack{fmt::format("a product queued in {} ({})", which, building.DefId), product->ProductId,
                                  fmt::format("the queue has room for {}", queueSlots), "its queue has room"});
            },
            ToHeld);
        Keep(building.Shelf, read["Shelf"], listOf("Shelf"), productFault("on the shelf of"), ToHeld);
        for (std::size_t slot = 0; slot < building.Production.size(); ++slot) {
            Production& production = *building.Production[slot];
            if (production.Empty || IsProduct(production.Product.ProductId))
                continue;
            NoteKept(
                Lacks(fmt::format("the product made in {} ({})", which, building.DefId), production.Product.ProductId));
            KeepMaking(where, slot, read["Production"].Items().at(slot), queueSlots);
            production.Empty = true;
            production.Task = nullptr;
        }
        Keep(building.CustomCandies, read["CustomCandies"], listOf("CustomCandies"), [&](const std::string& candy) {
            return IsCustomCandy(candy) ? Fault()
                                        : Lacks(fmt::format("a custom candy of {} ({})", which, building.DefId), candy);
        });
    }

    // A building without a queue, as a field, never starts what a file queued in it, as one written while a kept crop
    // still went there may have: that is the player's, as when the building goes, held at once, or kept among the held
    // resources while the tables lack it.
    void GiveQueued(BuildingSave& building, const Value& read, const std::string& which, ResourcesData& held)
    {
        const std::string item = fmt::format("a product queued in {} ({})", which, building.DefId);
        for (std::size_t i = 0; i < building.Queue.size(); ++i) {
            const std::string& id = building.Queue[i]->ProductId;
            if (IsResource(id)) {
                held.ChangeAmount(id, 1);
                _found.push_back(fmt::format("giving the player {}, which has no queue: {}", item, id));
                continue;
            }
            Lack lack = Lacks(item, id);
            lack.why =
                fmt::format("{}, and the building has no queue, so it waits among the held resources", Why(lack));
            NoteKept(lack);
            _kept.Keep([product = read.Items().at(i)](const SaveData&, Value& file) { ToHeld(file, product); });
        }
        building.Queue.clear();
    }

    // The slot goes back as it was while it is still free. Once the town has filled it, its product waits in the
    // queue, ahead of the rest while the queue has room, and behind them otherwise, kept until there is room. Without a
    // queue to wait in, as without the building, it becomes the player's.
    void KeepMaking(const Place& building, std::size_t slot, const Value& read, int queueSlots)
    {
        _kept.Keep([=](const SaveData& record, Value& file) {
            Value* save = building(record, file);
            Value* slots = Within(save, {"Production"});
            Value* queue = Within(save, {"Queue"});
            if (slots && HasIndex(slots->Items(), static_cast<int>(slot)) && slots->Items()[slot]["Empty"].AsBool())
                slots->Items()[slot] = read;
            else if (queue && queueSlots > 0)
                Insert(*queue, std::ssize(queue->Items()) < queueSlots ? 0 : queue->Items().size(), read["Product"]);
            else
                ToHeld(file, read["Product"]);
        });
    }

    // A skin goes back on the minion, or to the wardrobe, as undressing does, if the player has since dressed the
    // minion in another.
    void CheckSkins(MinionsSave& minions)
    {
        for (std::size_t i = 0; i < minions.Minions.size(); ++i) {
            const auto& minion = minions.Minions[i];
            for (const auto& [skin, part] : {std::pair(&minion->Head, "Head"), std::pair(&minion->Body, "Body")}) {
                if (skin->empty() || Has(_tables.Skins, &SkinDefinition::Id, *skin))
                    continue;
                NoteKept(Lacks(fmt::format("a skin that {} wears", minion->Name), *skin));
                const Value& worn = Within(&_file, {"Minions", "Minions"})->Items().at(i)[part];
                _kept.Keep([minion = std::weak_ptr(minion), part, worn](const SaveData& record, Value& file) {
                    Value* saved = ElementOf(record.Minions.Minions, minion, Within(&file, {"Minions", "Minions"}));
                    if (saved && (*saved)[part].IsText() && (*saved)[part].AsText().empty())
                        saved->Set(part, worn);
                    else
                        AddHeld(file, worn);
                });
                skin->clear();
            }
        }
    }

    // The first id of a job that does not resolve. Heart jobs share an id that is none of the table's.
    UnknownId JobFault(const JobSave& job, bool isHeartJob) const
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
        Keep(save.Characters, {"Characters"}, [&](const auto& character) {
            return Has(_tables.Characters, &CharacterDefinition::Id, character->CharacterId)
                       ? Fault()
                       : Lacks(fmt::format("a townsperson's progress ({} hearts, {} milestones, {} jobs done)",
                                           character->Hearts, character->MilestonesCompleted, character->JobsCompleted),
                               character->CharacterId);
        });
        for (const auto& character : save.Characters) {
            if (const UnknownId id = character->JobSave ? JobFault(*character->JobSave, false) : UnknownId();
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
        const UnknownId id = !isKnown        ? UnknownId(visit.CharacterId)
                             : visit.JobSave ? JobFault(*visit.JobSave, true)
                                             : UnknownId();
        if (id && Report(Lacks("the heart job", *id))) {
            visit.CharacterId.clear();
            visit.ActivationTimeUtcTick = 0;
            visit.JobSave = std::make_shared<JobSave>();
        }
    }

    // Without its quests, the vendor starts a new day.
    void CheckVendor(VendorSave& vendor)
    {
        UnknownId id;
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
    const Value& _file;
    KeptItems<SaveData>& _kept;
    std::vector<std::string> _found;
};

} // namespace

std::vector<std::string> ResolveSavedIds(SaveData& save, const Value& file, KeptItems<SaveData>& kept)
{
    return SaveCheck(App::Definitions().GetDefinitions(), file, kept).Run(save);
}

} // namespace grellan
