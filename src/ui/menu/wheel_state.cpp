#include "ui/menu/wheel_state.hpp"

namespace sv {

WheelState DecideWheel(bool purchasedFlag, int price, int attempts) {
    if (purchasedFlag || price == 0) return {.purchased = true, .opened = true, .buttons = WheelButtons::hidden};
    if (attempts > 0) return {.purchased = false, .opened = true, .buttons = WheelButtons::trialForm};
    return {.purchased = false, .opened = false, .buttons = WheelButtons::saleForm};
}

}  // namespace sv
