#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// A page of the main menu. Its object is active from before `OnShow` until after `OnHide`.
class IContent : public Component {
public:
    virtual void OnShow() {}
    virtual void OnHide() {}
};

}  // namespace skerry::game
