/*
 * Keeps a registry of elements by name and tells the tutorial when one is created or renamed.
 * Register moves an element from its old list to its new one, and lookups go through
 * ElementsNamed, which first drops dead handles.
 */
#include "framework/scene/VisualElement.h"

#include "framework/TutorialEvents.h"

namespace grellan {

namespace {

using Registry = std::unordered_map<std::string, std::vector<Ref<VisualElement>>>;

// An element that was never active is destroyed without notice, so the dead are dropped here.
std::vector<Ref<VisualElement>>& ElementsNamed(const std::string& name)
{
    auto& elements = PerRun<Registry>()[name];
    std::erase(elements, nullptr);
    return elements;
}

} // namespace

void VisualElement::AttachMeHere(SceneObject& object, std::string tutorialID)
{
    const auto element = object.GetComponent<VisualElement>();
    (element ? element : object.AddComponent<VisualElement>())->Rename(std::move(tutorialID));
}

void VisualElement::Rename(std::string newName)
{
    // Built first, because Register overwrites _name, which still holds the old name.
    const VisualElementRenamedEvent renamed{_name, newName};
    TutorialID = newName;
    Register(std::move(newName));
    // Raised last, so that handlers find the element under its new name.
    TutorialEvents::VisualElementRenamedEvent(renamed);
}

Ref<VisualElement> VisualElement::Get(const std::string& name)
{
    const auto& elements = ElementsNamed(name);
    const auto isShown = [](const Ref<VisualElement>& element) {
        return element->Object().IsActive() && !element->Object().IsDoomed();
    };
    if (const auto shown = std::ranges::find_if(elements, isShown); shown != elements.end())
        return *shown;
    // With none shown, a hidden or doomed element is still returned.
    return elements.empty() ? nullptr : elements.front();
}

std::vector<Ref<VisualElement>> VisualElement::GetAll(const std::string& name)
{
    return ElementsNamed(name);
}

void VisualElement::OnCreated()
{
    Register(TutorialID.empty() ? Object().Name() : TutorialID);
    TutorialEvents::VisualElementCreatedEvent({_name});
}

void VisualElement::Register(std::string name)
{
    // Must come before _name changes, since the old name leads to the list to leave.
    Unregister();
    _name = std::move(name);
    ElementsNamed(_name).emplace_back(this);
}

void VisualElement::Unregister()
{
    // _name is empty until the first Register, when there is no list to leave.
    if (!_name.empty())
        std::erase(ElementsNamed(_name), this);
}

} // namespace grellan
