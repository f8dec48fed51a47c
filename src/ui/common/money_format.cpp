#include "ui/common/money_format.hpp"

namespace sv {

std::string GroupDigits(long long value) {
    const bool negative = value < 0;
    // The magnitude's digits, built from the low end (safe for the smallest value too).
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    std::string out = negative ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += "\u00A0";
        out += digits[i];
    }
    return out;
}

std::string FormatPrize(long long prize) {
    if (prize == 0) return "0";
    return GroupDigits(prize) + " <size=83%><sprite tint=1 name=\"vantik_white_hr\">";
}

std::string FormatPrice(long long price) {
    return (price == 0 ? std::string() : GroupDigits(price)) + " <sprite tint=1 name=\"vantik_white\">";
}

std::string FormatBalance(long long money) {
    return GroupDigits(money);
}

}  // namespace sv
