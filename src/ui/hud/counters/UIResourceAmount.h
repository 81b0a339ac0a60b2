/*
 * A general counter is told its resource by a field or by SetData, while two derived ones look
 * theirs up when loading completes.
 */
#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace grellan {

// Counts one resource. Its icons land on its pivot.
class UIResourceAmount : public VostrelUIBehaviour {
    CLASS(UIResourceAmount, VostrelUIBehaviour);

public:
    Ref<Image> Icon;
    // Qualified, because the member's own name hides the type inside the class.
    Ref<grellan::Text> Text;
    std::string Resource;
    FIELDS(Icon, Text, Resource);

    void SetData(const std::string& resource);

private:
    void RegisterEvents() override;
    void OnLoadingCompleted() override;
    void ResourceChanged(const std::string& id);
};

class UICoinCount : public UIResourceAmount {
    CLASS(UICoinCount, UIResourceAmount);

private:
    // Replaces the base's version, so an id set in the Resource field is overwritten.
    void OnLoadingCompleted() override;
};

class UIGemCount : public UIResourceAmount {
    CLASS(UIGemCount, UIResourceAmount);

private:
    void OnLoadingCompleted() override;
};

} // namespace grellan
