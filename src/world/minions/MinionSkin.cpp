/*
 * Collects the interchangeable skins once, on creation, and at each Init shows just those named
 * after the model of the record's body or head. An object can thus be bound to another record, as
 * every skin is switched on or off anew.
 */
#include "world/minions/MinionSkin.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "host/core/Lists.h"

namespace grellan {

namespace {

std::string_view ModelOf(const std::string& skinId)
{
    return skinId.empty() ? std::string_view() : App::Definitions().GetSkinDefinition(skinId).Model;
}

} // namespace

void MinionSkin::OnCreated()
{
    _skins = SkinRoot->Children();
    // What is left out here is never touched by the loop over _skins in Init, which would
    // otherwise hide the rig and the default body.
    std::erase_if(_skins, [this](const Ref<SceneObject>& child) {
        return child == Rig || Contains(DefaultBody, child) || Contains(SpecialItems, child);
    });
    Base::OnCreated();
}

void MinionSkin::Init()
{
    Base::Init();
    for (const auto& item : SpecialItems)
        item->SetActive(false);
    const std::string_view body = ModelOf(Minion->Save->Body);
    const std::string_view head = ModelOf(Minion->Save->Head);
    for (const auto& skin : _skins)
        skin->SetActive(skin->Name() == body || skin->Name() == head);
}

} // namespace grellan
