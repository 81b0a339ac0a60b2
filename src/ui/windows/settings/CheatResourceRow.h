/*
 * Declares a row that is bound to one resource by SetData and grants it from its button.
 */
#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/InputField.h"
#include "host/widgets/Text.h"

namespace grellan {

struct ResourceDefinition;

// Grants the typed amount of one resource, past the storage limit.
class CheatResourceRow : public VostrelUIBehaviour {
    CLASS(CheatResourceRow, VostrelUIBehaviour);

public:
    Ref<Image> Icon;
    // The namespace is spelled out because the member has the same name as its type.
    Ref<grellan::Text> Text;
    Ref<InputField> Input;
    Ref<grellan::Button> Button;
    FIELDS(Icon, Text, Input, Button);

    void SetData(const ResourceDefinition& resourceDefinition);

private:
    void Grant();

    // Not owned, and null until SetData, which must come before Grant.
    const ResourceDefinition* _resourceDefinition = nullptr;
};

} // namespace grellan
