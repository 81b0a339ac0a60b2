/*
 * Fills the tables from packaged JSON and links their rows to each other. The rows are read first,
 * by ReadPackaged or by a loader; then Parse builds the id indexes and lets each row derive its
 * own fields. Lookups by id answer from those indexes, so the rows of the tables are not found
 * before Parse has run.
 */
#include "game/definitions/DefinitionsData.h"

#include "framework/App.h"
#include "game/definitions/DefinitionFactory.h"
#include "game/save/SaveData.h"

namespace grellan {

namespace {

// An id that stands twice would leave one of its rows out of reach.
template <class Row, class Index>
void IndexById(const std::vector<Row>& rows, Index& index)
{
    index.clear();
    for (const Row& row : rows) {
        if (!index.emplace(row.Id, &row).second)
            throw Error("The table {} has the id {} twice", Row::Sheet, row.Id);
    }
}

} // namespace

void DefinitionsData::Clear()
{
    ForEachTable([](std::string_view, auto& rows) { rows.clear(); });
    // These point at the rows.
    _resourceDefinitions.clear();
    _marketSlots.clear();
    _marketResources.clear();
}

void DefinitionsData::ReadPackaged()
{
    Clear();
    ForEachTable([this](std::string_view sheet, auto&) {
        const auto json = AssetStore::ReadFile(fmt::format("definitions/{}.json", sheet));
        if (!json)
            throw Error("The table {} is missing", sheet);
        DefinitionFactory::CreateDefinitionFromJson(*this, sheet, *json);
    });
}

void DefinitionsData::Parse()
{
    // The indexes come first because rows such as BlockerDefinition look up resources in their own
    // Parse, and an id that is not indexed yet throws. Rebuilding the index also drops the rows
    // put in by AddResource.
    IndexById(Resources, _resourceDefinitions);
    IndexById(MarketResources, _marketResources);
    ParseMarketSlots();
    ForEachTable([this](std::string_view, auto& rows) {
        for (IDefinition& row : rows)
            row.Parse(*this);
    });
}

const ResourceDefinition* DefinitionsData::FindResource(std::string_view id) const
{
    const auto found = _resourceDefinitions.find(id);
    return found == _resourceDefinitions.end() ? nullptr : found->second;
}

const ResourceDefinition& DefinitionsData::Resource(std::string_view id) const
{
    if (const auto* row = FindResource(id))
        return *row;
    throw Error("Missing Resource definition for {}!", id);
}

void DefinitionsData::AddResource(const ResourceDefinition& row)
{
    // Rows that are already parsed keep their pointer to the row replaced here.
    _resourceDefinitions[row.Id] = &row;
}

const MarketResourceDefinition& DefinitionsData::MarketResource(int id) const
{
    const auto found = _marketResources.find(id);
    if (found == _marketResources.end())
        throw Error("The table Market has no row {}", id);
    return *found->second;
}

void DefinitionsData::ParseMarketSlots()
{
    const int level = App::CurrentSaveData().PlayerSave.Level;
    _marketSlots.clear();
    for (const MarketResourceDefinition& row : MarketResources) {
        // The slot is made before the level is tested, so one with nothing on offer still stands
        // in the map, with an empty list.
        auto& slot = _marketSlots[row.Slot];
        if (row.IsOfferedAt(level))
            slot.push_back(&row);
    }
}

} // namespace grellan
