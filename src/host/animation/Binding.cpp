/*
 * Turns a channel, which is a path and a property, into an object that writes Vec4 values to the
 * scene. Make finds the object below the root, and the helpers choose a target for the property
 * and remember how it was found. Position, rotation and scale are relative to that state of rest,
 * while colour, alpha, fill and active replace the value and have the found one as their neutral.
 * Sprite values are indices into the clip set's pictures.
 */
#include "host/animation/Binding.h"

#include "host/animation/ClipSet.h"
#include "host/render/MeshRenderer.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"

namespace grellan {

namespace {

using Property = Channel::Property;

// Shows values on a target for as long as that lives.
template <class Target, class Setter>
class SimpleBinding final : public Binding {
public:
    SimpleBinding(Ref<Target> target, Vec4 neutral, Setter set) : _target(std::move(target)), _set(std::move(set))
    {
        _neutral = neutral;
    }

    void Show(Vec4 value) override
    {
        if (Target* target = _target.Get())
            _set(*target, value);
    }

private:
    Ref<Target> _target;
    Setter _set;
};

// Deduces the setter's type, which for a lambda cannot be written out by the caller.
template <class Target, class Setter>
std::unique_ptr<Binding> Bind(const Ref<Target>& target, Vec4 neutral, Setter set)
{
    return std::make_unique<SimpleBinding<Target, Setter>>(target, neutral, std::move(set));
}

// When something else puts the object somewhere, that becomes its place of rest.
class PositionBinding final : public Binding {
public:
    // Place needs the object and the rectangle, so those two must stay declared before _rest and
    // _shown.
    explicit PositionBinding(SceneObject& object)
        : _object(&object), _rectangle(object.GetComponent<RectTransform>()), _rest(Place()), _shown(_rest)
    {}

    void Show(Vec4 offset) override
    {
        constexpr float RoundingError = 1e-3f;
        if (!_object)
            return;
        const Vec3 place = Place();
        // A place other than the one last shown means that something else moved the object. With
        // rest 100 and offset 20 it was shown at 120; if the game puts it at 150, the rest becomes
        // 150 and the next place 170. The tolerance keeps rounding from counting as a move, which
        // would let the rest drift.
        if (glm::distance(place, _shown) > RoundingError)
            _rest = place;
        _shown = _rest + Vec3(offset);
        _object->SetLocalPosition(_shown + AnchorPoint());
    }

private:
    // Measured from the anchors, so that a widget follows its layout.
    Vec3 Place() const { return _object->LocalPosition() - AnchorPoint(); }
    // The part of the local position that the anchors account for, in x and y only. Without a
    // RectTransform it is zero and places are plain local positions.
    Vec3 AnchorPoint() const
    {
        return Vec3(_rectangle ? Vec2(_object->LocalPosition()) - _rectangle->AnchoredPosition() : Vec2(0), 0);
    }

    Ref<SceneObject> _object;
    Ref<RectTransform> _rectangle;
    Vec3 _rest, _shown;
};

Vec4 AsVector(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

std::unique_ptr<Binding> BindColor(const SceneObject& object)
{
    // A graphic goes before a mesh when the object has both.
    if (const auto graphic = object.GetComponent<Graphic>())
        return Bind(graphic, AsVector(graphic->GetColor()), [](Graphic& own, Vec4 v) {
            own.SetColor({v.r, v.g, v.b, v.a});
        });
    if (const auto mesh = object.GetComponent<MeshRenderer>())
        return Bind(mesh, AsVector(mesh->Color), [](MeshRenderer& own, Vec4 v) { own.Color = {v.r, v.g, v.b, v.a}; });
    return nullptr;
}

std::unique_ptr<Binding> BindAlpha(const SceneObject& object)
{
    // Generic, so that one setter serves both groups and graphics. Values are clamped because an
    // overshooting ease can leave the range from 0 to 1.
    const auto setAlpha = [](auto& widget, Vec4 v) { widget.SetAlpha(Clamp01(v.x)); };
    if (const auto group = object.GetComponent<CanvasGroup>())
        return Bind(group, Vec4(group->Alpha()), setAlpha);
    if (const auto graphic = object.GetComponent<Graphic>())
        return Bind(graphic, Vec4(graphic->Alpha()), setAlpha);
    if (const auto mesh = object.GetComponent<MeshRenderer>())
        return Bind(mesh, Vec4(mesh->Color.a), [](MeshRenderer& own, Vec4 v) { own.Color.a = Clamp01(v.x); });
    return nullptr;
}

std::unique_ptr<Binding> BindFill(const Ref<Image>& image)
{
    return image ? Bind(image, Vec4(image->FillAmount()), [](Image& own, Vec4 v) { own.SetFillAmount(v.x); }) : nullptr;
}

std::unique_ptr<Binding> BindSprite(const Ref<Image>& image, const ClipSet& clips)
{
    if (!image)
        return nullptr;
    // The neutral -1 brings back the sprite found at binding; a value of 2 shows the third sprite
    // of the set. The set is captured by reference and must outlive the binding.
    return Bind(image, Vec4(-1), [&clips, rest = image->GetSprite()](Image& own, Vec4 v) {
        own.SetSprite(v.x < 0 ? rest : clips.Sprites()[static_cast<std::size_t>(v.x)]);
    });
}

std::unique_ptr<Binding> BindProperty(Property property, const Ref<SceneObject>& object, const ClipSet& clips)
{
    switch (property) {
    case Property::Position: return std::make_unique<PositionBinding>(*object);
    case Property::Rotation:
        // The angles are applied on top of the rotation found at binding, so zero angles give it
        // back exactly as it was.
        return Bind(object, Vec4(0), [rest = object->LocalRotation()](SceneObject& own, Vec4 angles) {
            own.SetLocalRotation(rest * FromEuler(angles));
        });
    case Property::Scale:
        // A factor on the scale found at binding: a rest of 2 with a factor of 1.5 shows 3.
        return Bind(object, Vec4(1), [rest = object->LocalScale()](SceneObject& own, Vec4 factor) {
            own.SetLocalScale(rest * Vec3(factor));
        });
    case Property::Active:
        // Uses the object's own switch and not that of its parents, so an inactive parent does not
        // turn the neutral value to 0.
        return Bind(object, Vec4(object->IsActiveSelf()), [](SceneObject& own, Vec4 v) { own.SetActive(v.x != 0); });
    case Property::Color: return BindColor(*object);
    case Property::Alpha: return BindAlpha(*object);
    case Property::Fill: return BindFill(object->GetComponent<Image>());
    case Property::Sprite: return BindSprite(object->GetComponent<Image>(), clips);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<Binding> Binding::Make(const Channel& channel, const ClipSet& clips, SceneObject& root)
{
    // An empty path means the root itself.
    const Ref<SceneObject> object = channel.path.empty() ? &root : root.Find(channel.path);
    // Null stands for either failure, a missing object or an object without the widget that the
    // property needs.
    if (auto binding = object ? BindProperty(channel.property, object, clips) : nullptr)
        return binding;
    if (!channel.optional)
        channel.origin.Fail(fmt::format("there is no \"{}\" with a {} to animate in {}", channel.path,
                                        EnumName(channel.property), root.Path()));
    // The base class shows nothing. It still fills the channel's slot, so that players can index
    // their bindings by channel.
    return std::make_unique<Binding>();
}

} // namespace grellan
