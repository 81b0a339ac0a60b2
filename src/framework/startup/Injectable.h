#pragma once

#include "framework/startup/SingletonComponent.h"

namespace grellan {

// Gives a plain object the singleton T as its `app`.
template <class T>
class Injectable {
public:
    static const Ref<T>& app() { return SingletonComponent<T>::instance(); }
};

// The same for a component.
template <class T>
class InjectableBehaviour : public Component, public Injectable<T> {
    CLASS(InjectableBehaviour, Component);
};

} // namespace grellan
