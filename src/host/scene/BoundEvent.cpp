/*
 * Turns lines of text in a scene file into event handlers that invoke a named action on a
 * component. Reading parses each text into a target, an action and an argument, and then binds it.
 * Binding both records the parts and adds a handler, because copying an object needs the parts to
 * bind the same action again for the copy.
 */
#include "host/scene/BoundEvent.h"

#include "host/data/ClassRegistry.h"

namespace grellan {

namespace {

// The first match in the object's own order wins, and a subclass counts as its base.
Component* FindOn(const SceneObject& object, std::string_view className)
{
    for (const auto& component : object.Components()) {
        if (component->GetClass().IsA(className))
            return component.get();
    }
    return nullptr;
}

Component* FindAbove(const SceneObject& object, std::string_view className)
{
    Component* own = FindOn(object, className);
    // The object itself comes first and then its parents, so the nearest match wins; null means
    // that none was found up to the root.
    return own || !object.Parent() ? own : FindAbove(*object.Parent(), className);
}

// Splits off what stands before the separator; nothing when there is no separator.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    const auto end = text.find(separator);
    if (end == std::string_view::npos)
        return {};
    const std::string_view head = text.substr(0, end);
    text.remove_prefix(end + 1);
    return head;
}

} // namespace

// "Path@Class.Action(argument)", of which the path and the argument are optional.
BoundEvent::Binding BoundEvent::Parse(const Value& text, SceneObject& scope)
{
    Binding binding;
    std::string_view rest = text.AsText();
    if (rest.ends_with(')')) {
        const std::string_view call = TakeUntil(rest, '(');
        binding.argument = Value::Word(std::string(rest.substr(0, rest.size() - 1)));
        binding.argument.CopyOrigin(text);
        rest = call;
    }
    Value path(TakeUntil(rest, '@'));
    path.CopyOrigin(text);
    const std::string_view className = TakeUntil(rest, '.');
    binding.action = rest;
    // Without a path the search climbs from the scope. With one, the component must be on the very
    // object that the path leads to.
    binding.target = path.AsText().empty()
                         ? FindAbove(scope, className)
                         : FindOn(ResolveReference(path, scope, nullptr, typeid(SceneObject)), className);

    if (!binding.target)
        text.Fail(fmt::format("there is no component for \"{}\" around {}", text.AsText(), scope.Path()));
    // Checking the action here reports a wrong name while the scene is read, not when the event is
    // raised.
    if (!binding.target->GetClass().HasAction(binding.action))
        text.Fail(fmt::format("{} has no action \"{}\"", binding.target->GetClass().name, binding.action));
    return binding;
}

void BoundEvent::Bind(const Binding& binding)
{
    _bindings.push_back(binding);
    // The handler holds its own copy of the binding, since a reference into the list would dangle
    // once the list grows.
    Add(binding.target, [binding] {
        Component& target = *binding.target;
        // The cast to void* yields the address of the whole object, whatever its class, which can
        // differ from that of its Component part.
        target.GetClass().Invoke(dynamic_cast<void*>(&target), binding.action, binding.argument);
    });
}

void Codec<BoundEvent>::Read(BoundEvent& target, const Value& value, const Reading& reading)
{
    if (!reading.scope)
        value.Fail("actions can only be bound in a scene");
    // A single text is treated as a list of one.
    for (const Value& text : value.IsList() ? value.Items() : std::vector{value})
        target.Bind(BoundEvent::Parse(text, *reading.scope));
}

void Codec<BoundEvent>::Copy(BoundEvent& target, const BoundEvent& source, const Copying& copying)
{
    for (const BoundEvent::Binding& original : source._bindings) {
        BoundEvent::Binding binding = original;
        // A target that was copied along is replaced by its counterpart; one outside the copied
        // branch stays the same.
        CopyValue(binding.target, original.target, copying);
        target.Bind(binding);
    }
}

} // namespace grellan
