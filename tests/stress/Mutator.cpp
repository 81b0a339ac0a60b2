/*
 * Damages JSON text by dice, so that the seed and the order of the calls decide the result. About
 * one call in ten damages raw bytes; the others parse the text, make one to three changes in the
 * tree, each on top of the last, and print it again. Descend picks the place of each change by
 * walking down at random. The steps append to the shared _changes, which afterwards shows the
 * paths taken and what was done there.
 */
#include "stress/Mutator.h"

#include "host/data/Json.h"

namespace grellan {

namespace {

// In bytes. A replaced value can be a whole list, which would flood the log.
constexpr std::size_t LongestQuote = 70;

const Value& Hostile(Value::Kind kind)
{
    // Among these are the ends of the 32-bit and 64-bit integer ranges, and 1e300, which is too
    // large for a float.
    static const Value numbers = ParseJson(R"([0, 1, -1, 2, 7, 31, -1000, 1000, 100000, 2147483647, -2147483648,
        9223372036854775807, -9223372036854775808, 0.5, 1e-30, 3e38, 1e300, -1e300])");
    static const Value texts = ParseJson(R"(["", " ", "Nothing", ",", ";;;", "c;", "c;a;b;c;d;e;f", "-1", "1e99",
        "2147483647", "{0}{}{", "%s%n", "<b><size=9999>", "../../x", "a\u0000b", "a\r\nb: c", "飴"])");
    // Null stands here twice and so comes up in 2 of 11 rolls.
    static const Value anything = ParseJson(R"([null, null, true, false, 0, "", [], {}, [null], [[]], [{}]])");
    using enum Value::Kind;
    return kind == Integer || kind == Real ? numbers : kind == Text ? texts : anything;
}

// The pointers lead into the tree and hold only until it is changed.
void CollectTexts(const Value& value, std::vector<const Value*>& texts)
{
    if (value.IsText())
        texts.push_back(&value);
    for (std::size_t i = 0; value.IsList() && i < value.Items().size(); ++i)
        CollectTexts(value.Items()[i], texts);
    for (std::size_t i = 0; value.IsMap() && i < value.Entries().size(); ++i)
        CollectTexts(value.Entries()[i].value, texts);
}

// Gives 0 for a plain value as for an empty container: either way there is nothing to step into.
std::size_t SizeOf(const Value& value)
{
    return value.IsList() ? value.Items().size() : value.IsMap() ? value.Entries().size() : 0;
}

} // namespace

std::string Mutator::Mutate(const std::string& json)
{
    _changes.clear();
    if (Roll(10) == 0)
        return DamageBytes(json);
    Value document = ParseJson(json);
    const int changes = 1 + Roll(3);
    for (int i = 0; i < changes; ++i)
        DamageSomewhere(document);
    return PrintJson(document);
}

// Cuts off the tail, takes out up to 200 bytes or flips one bit. The text must not be empty, since
// Roll takes a remainder by its size.
std::string Mutator::DamageBytes(std::string text)
{
    const int at = Roll(text.size());
    _changes = fmt::format("bytes from {}", at);
    switch (Roll(3)) {
    case 0: return text.erase(at);
    case 1: return text.erase(at, 1 + Roll(200));
    default: text[at] = static_cast<char>(text[at] ^ (1 << Roll(8))); return text;
    }
}

void Mutator::DamageSomewhere(Value& document)
{
    const std::size_t said = _changes.size();
    const int kind = Roll(6);
    if ((kind == 0 && DamageKey(document)) || (kind == 1 && DamageId(document)))
        return;
    // A DamageKey or DamageId that gave up has already noted the path of its descent, which is cut
    // off again here.
    _changes.resize(said);
    Value& victim = Descend(document, Roll(4) != 0);
    victim = Replacement(victim, document);
    _changes += fmt::format(" = {}; ", PrintJson(victim).substr(0, LongestQuote));
}

bool Mutator::DamageKey(Value& document)
{
    Value& map = Descend(document, false);
    if (!map.IsMap() || map.Entries().empty())
        return false;
    std::string& key = map.Entries()[Roll(map.Entries().size())].key;
    if (key.empty())
        return false;
    const std::string old = key;
    char& letter = key[Roll(key.size())];
    // Bits 0 to 6 only, so an ASCII key stays ASCII. Bit 1, for instance, turns "a" into "c".
    letter = static_cast<char>(letter ^ (1 << Roll(7)));
    _changes += fmt::format("/{} renamed {}; ", old, key);
    return true;
}

// As in a file of other tables: a custom candy of a shape that its factory lacks, or any other id with a suffix.
bool Mutator::DamageId(Value& document)
{
    Value& text = Descend(document, true);
    if (!text.IsText() || text.AsText().empty())
        return false;
    std::string id = text.AsText();
    if (id.starts_with("c;") && std::ranges::count(id, ';') == 6) {
        // In "c;a;b;c;d;e;f" the search from 2 finds the semicolon at 3, so the shape is the "b"
        // at 4 and the result is "c;a;999999999;c;d;e;f".
        const std::size_t shape = id.find(';', 2) + 1;
        id.replace(shape, id.find(';', shape) - shape, "999999999");
    } else {
        id += "_Nope";
    }
    text = id;
    _changes += fmt::format(" = \"{}\"; ", id.substr(0, LongestQuote));
    return true;
}

Value& Mutator::Descend(Value& value, bool toALeaf)
{
    // On the way to a leaf this stops only where nothing lies inside, and an empty list or map
    // counts as a leaf. Otherwise each level is also the end one time in three.
    if (SizeOf(value) == 0 || (!toALeaf && Roll(3) == 0))
        return value;
    // Of a few tries the first that has parts of its own, or the small records would take nearly all the damage.
    for (int tries = 3;; --tries) {
        const int index = Roll(SizeOf(value));
        Value& part = value.IsList() ? value.Items()[index] : value.Entries()[index].value;
        // The third try is taken whatever its size, so the loop ends.
        if (tries > 1 && SizeOf(part) < 4 && Roll(2) == 0)
            continue;
        _changes += "/" + (value.IsList() ? std::to_string(index) : value.Entries()[index].key);
        return Descend(part, toALeaf);
    }
}

Value Mutator::Replacement(const Value& old, Value& document)
{
    const bool keepsItsKind = Roll(12) != 0;
    if (keepsItsKind && SizeOf(old) > 0)
        return Reshaped(old);
    if (keepsItsKind && old.IsBool())
        return !old.AsBool();
    // A text from elsewhere in the document is well-formed but probably out of place here. The
    // list cannot be empty, as old is itself one of its texts.
    if (keepsItsKind && old.IsText() && Roll(2) == 0) {
        std::vector<const Value*> texts;
        CollectTexts(document, texts);
        return *texts[Roll(texts.size())];
    }
    // Null and empty containers get here too, and draw from the mixed list.
    const auto& choices = Hostile(keepsItsKind ? old.GetKind() : Value::Kind::Null).Items();
    return choices[Roll(choices.size())];
}

// Works on a copy, which the caller assigns over the original. The container must have at least
// one part, as Replacement ensures.
Value Mutator::Reshaped(Value container)
{
    const int index = Roll(SizeOf(container));
    if (container.IsMap()) {
        container.Entries().erase(container.Entries().begin() + index);
        return container;
    }
    auto& items = container.Items();
    switch (Roll(4)) {
    case 0: items.erase(items.begin() + index); break;
    case 1: items.resize(index); break;
    case 2: std::ranges::shuffle(items, _dice); break;
    // Half the time one copy of the item, otherwise 1 to 20.
    default: items.insert(items.end(), 1 + Roll(2) * Roll(20), Value(items[index]));
    }
    return container;
}

} // namespace grellan
