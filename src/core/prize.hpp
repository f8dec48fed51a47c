#pragma once
// What the last game pays, as the game-over screen reads it; the game's
// score controller computes it (and is registered under this interface too),
// so the screen need not reach into the rules.

#include "core/service_locator.hpp"

namespace sv {

class IPrize : public virtual IService {
public:
    virtual int getPrize() const = 0;
};

}  // namespace sv
