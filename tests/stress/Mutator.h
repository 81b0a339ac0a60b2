#pragma once

#include "host/data/Value.h"

#include <random>

namespace grellan {

// Damages JSON: mostly in ways that keep it well-formed, since those get furthest into the game.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _dice(seed) {}

    std::string Mutate(const std::string& json);
    // What the last call did
    const std::string& Changes() const { return _changes; }
    int Roll(std::size_t sides) { return static_cast<int>(_dice() % sides); }

private:
    std::string DamageBytes(std::string text);
    void DamageSomewhere(Value& document);
    // A bit of a key name, or an id that no table holds; false when the place picked has none.
    bool DamageKey(Value& document);
    bool DamageId(Value& document);
    Value& Descend(Value& value, bool toALeaf);
    Value Replacement(const Value& old, Value& document);
    Value Reshaped(Value container);

    std::mt19937_64 _dice;
    std::string _changes;
};

} // namespace grellan
