#pragma once
// What the wheel under the carousel shows for a collection:
//
//   bought, or free             -> opened, no buttons (playable);
//   for sale, trial games left  -> opened, the trial form (games left, buy);
//   for sale, none left         -> closed, the sale form (try, buy).

namespace sv {

enum class WheelButtons {
    hidden,
    trialForm,  // the trial games left and the buy button
    saleForm,   // the try button and the buy button
};

struct WheelState {
    bool purchased = false;  // playable without a trial game
    bool opened = false;
    WheelButtons buttons = WheelButtons::hidden;

    bool operator==(const WheelState&) const = default;
};

// purchasedFlag: the stored flag is 1; attempts: the trial games left.
WheelState DecideWheel(bool purchasedFlag, int price, int attempts);

}  // namespace sv
