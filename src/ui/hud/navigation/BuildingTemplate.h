#pragma once

namespace grellan {

class BuildingBehaviourData;
struct BuildingDefinition;

// Where a building's icon and footprint are kept. A template that does not load is an error.
const BuildingBehaviourData& TemplateOf(const BuildingDefinition& definition);

} // namespace grellan
