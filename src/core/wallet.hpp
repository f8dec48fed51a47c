#pragma once
// The player's balance of vantiks as the screens read it; the game's money
// controller keeps it (and is registered under this interface too), so the
// screens showing it need not reach into the rules.

#include "core/service_locator.hpp"

namespace sv {

class IWallet : public virtual IService {
public:
    virtual int Money() const = 0;
};

}  // namespace sv
