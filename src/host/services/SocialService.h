#pragma once

#include "host/services/Service.h"

namespace grellan {

// A social network, which only wants to know that the game was started.
class SocialService : public Component {
    CLASS(SocialService, Component);

public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Callback<> completed) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace grellan
