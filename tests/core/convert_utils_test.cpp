#include "core/convert_utils.hpp"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(ConvertUtilsTest, TrueIsStoredAsOneAndAnyNonZeroReadsTrue) {
    EXPECT_EQ(ConvertUtils::boolToInt(true), 1);
    EXPECT_EQ(ConvertUtils::boolToInt(false), 0);
    for (int stored : {1, -1, 2, 450300}) EXPECT_TRUE(ConvertUtils::intToBool(stored)) << stored;
    EXPECT_FALSE(ConvertUtils::intToBool(0));
}

}  // namespace
}  // namespace sv
