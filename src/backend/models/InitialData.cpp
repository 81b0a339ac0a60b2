/*
 * Keeps the server's initial data blocks by name and prepares the converter to read them.
 * RegisterModels must run before parsing, ParseData stores the blocks, and models fetch theirs by
 * name.
 */
#include "backend/models/InitialData.h"

#include "backend/models/ModelBase.h"
#include "framework/Log.h"

namespace grellan {

void InitialData::RegisterModels(CodeModule module)
{
    for (const Class* type : AssemblyExtensions::GetClassesAssignableTo(module, ClassOf<ModelBase<>>())) {
        // A temporary instance, needed because Declaration and RegisterDataType are virtual
        // members.
        const auto model = CreateInstance<ModelBase<>>(*type);
        if (const auto attribute = model->Declaration())
            model->RegisterDataType(attribute->DataName);
        else
            Log::Error(fmt::format("Model '{0}' is missing {1}!", type->name, TypeName<ModelAttribute>()));
    }
}

void InitialData::ParseData(const InitialDataResponse& response)
{
    if (!response.Data)
        return;
    // Blocks from earlier responses stay unless a new one has the same name.
    for (const InitialDataEnvelope& envelope : *response.Data)
        _blocks[envelope.Type] = envelope.InitialData;
}

std::any InitialData::operator[](std::string_view dataName) const
{
    const auto found = _blocks.find(dataName);
    return found == _blocks.end() ? std::any() : found->second;
}

} // namespace grellan
