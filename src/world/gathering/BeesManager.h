#pragma once

#include "world/gathering/Bee.h"

namespace grellan {

struct BeesSave;
struct ProductDefinition;

// Lets a bee out whenever one is due, also for the time the game was closed, and collects those that are tapped.
class BeesManager : public VostrelBehaviour {
    CLASS(BeesManager, VostrelBehaviour);

public:
    Ref<Bee> BeeTemplate;
    // The size of the box around it in which they fly.
    Vec3 Area{1};
    FIELDS(BeeTemplate, Area);

private:
    void RegisterEvents() override;
    void OnLoadingCompleted() override;
    void OneSecondTick();
    void BeeSelected(const Ref<Bee>& bee);

    int BeesDue() const;
    void Spawn(bool isNew);
    void Release(bool isNew);

    bool _isSpawning = false;
    BeesSave* _save = nullptr;
    const ProductDefinition* _definition = nullptr;
};

} // namespace grellan
