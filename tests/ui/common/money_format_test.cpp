#include "ui/common/money_format.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace sv {
namespace {

constexpr const char* kNbsp = "\u00A0";

TEST(MoneyFormat, GroupsDigitsByThreesWithNoBreakSpaces) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1\u00A0000"},
        {1234567, "1\u00A0234\u00A0567"},
        {-1500, "-1\u00A0500"},
        {std::numeric_limits<long long>::min(), "-9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(GroupDigits(value), text) << value;
}

TEST(MoneyFormat, EachScreenFormWritesItsOwnSuffixAndZero) {
    struct Case {
        long long value;
        std::string prize, price, balance;
    };
    const std::string hr = " <size=83%><sprite tint=1 name=\"vantik_white_hr\">";
    const std::string plain = " <sprite tint=1 name=\"vantik_white\">";
    const Case cases[] = {
        {0, "0", plain, "0"},  // a zero prize and balance are a bare "0"; a free price shows no digits
        {100, "100" + hr, "100" + plain, "100"},
        {15000, std::string("15") + kNbsp + "000" + hr, std::string("15") + kNbsp + "000" + plain,
         std::string("15") + kNbsp + "000"},
        {1000000, std::string("1") + kNbsp + "000" + kNbsp + "000" + hr,
         std::string("1") + kNbsp + "000" + kNbsp + "000" + plain, std::string("1") + kNbsp + "000" + kNbsp + "000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatPrize(c.value), c.prize) << c.value;
        EXPECT_EQ(FormatPrice(c.value), c.price) << c.value;
        EXPECT_EQ(FormatBalance(c.value), c.balance) << c.value;
    }
}

}  // namespace
}  // namespace sv
