#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Gives its object a name by which the tutorial can find it.
class VisualElement : public Component {
    CLASS(VisualElement, Component);

public:
    // The object's own name, unless given.
    std::string TutorialID;
    FIELDS(TutorialID);

    // Tags the object, or renames the tag it has.
    static void AttachMeHere(SceneObject& object, std::string tutorialID);
    void Rename(std::string newName);

    // The first active element of that name, else the first at all.
    static Ref<VisualElement> Get(const std::string& name);
    // In the order in which they took the name.
    static std::vector<Ref<VisualElement>> GetAll(const std::string& name);

private:
    void OnCreated() override;
    void OnDestroyed() override { Unregister(); }
    void Register(std::string name);
    void Unregister();

    std::string _name;
};

} // namespace grellan
