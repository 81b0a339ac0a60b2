#pragma once

#include "world/minions/MinionBehaviour.h"

namespace grellan {

// Shows the skins that a minion's record names. Each is a child of the skin root, named after its model.
class MinionSkin : public MinionBehaviour {
    CLASS(MinionSkin, MinionBehaviour);

public:
    Ref<SceneObject> SkinRoot;
    // The root's other children: what always shows, what starts hidden, and the moving limbs.
    std::vector<Ref<SceneObject>> DefaultBody, SpecialItems;
    Ref<SceneObject> Rig;
    FIELDS(SkinRoot, DefaultBody, SpecialItems, Rig);

    void Init() override;

private:
    void OnCreated() override;

    std::vector<Ref<SceneObject>> _skins;
};

} // namespace grellan
