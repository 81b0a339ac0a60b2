#pragma once

#include "host/core/Ref.h"
#include "host/data/Fields.h"

namespace grellan {

// A saved record's handle to its scene component. It has a key in the file, but nothing is read from it, whatever it
// holds, or copied.
template <class T>
struct SceneLink : Ref<T> {
    using Ref<T>::Ref;
    SceneLink(const Ref<T>& target) : Ref<T>(target) {}
};

template <class T>
struct Codec<SceneLink<T>> {
    static constexpr bool IgnoredOnReading = true;
    static void Read(SceneLink<T>&, const Value&, const Reading&) {}
    static Value Write(const SceneLink<T>&, const Writing&) { return Value::Map(); }
    static void Copy(SceneLink<T>&, const SceneLink<T>&, const Copying&) {}
};

} // namespace grellan
